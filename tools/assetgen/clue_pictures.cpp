#include "clue_pictures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "mirror_pictures.h"
#include "puzzles/answers.h"

namespace assetgen {

namespace answers = puzzles::answers;

namespace {

constexpr int kNotes = 224;        // the close-ups of the notes
constexpr int kTiles = 944;        // the corridor tiles
constexpr int kFrame = 993;        // the boy's frame; its look "0" is complete
constexpr int kKitchenWall = 926;  // the plates' clue
constexpr int kCellarWall = 947;   // the mandrakes' clue
constexpr int kMurderWall = 901;   // the wardrobe stands against it
constexpr int kDotType = 988, kWardrobeType = 990;
constexpr int kPianoKeyType = 1022;
constexpr double kDotSize = 30;
constexpr double kWardrobeW = 240, kWardrobeH = 300;  // the open wardrobe's picture

template <class Numbers>
std::string joined(const Numbers& values, const std::string& unit, const std::string& gap) {
    std::string out;
    for (const auto& v : values) out += (out.empty() ? "" : gap) + std::to_string(v) + unit;
    return out;
}

std::string spaced(std::string_view letters, const std::string& gap) {
    std::string out;
    for (char c : letters) out += (out.empty() ? "" : gap) + std::string(1, c);
    return out;
}

// Pixels of `src` averaged over the box each pixel of `where` covers (alpha-weighted).
void drawScaled(Canvas& dst, const Canvas& src, const Rect& where) {
    const double sx = src.width() / where.w, sy = src.height() / where.h;
    for (int y = int(where.y); y < int(where.y + where.h); ++y)
        for (int x = int(where.x); x < int(where.x + where.w); ++x) {
            const int x0 = int((x - where.x) * sx),
                      x1 = std::max(x0 + 1, int((x + 1 - where.x) * sx));
            const int y0 = int((y - where.y) * sy),
                      y1 = std::max(y0 + 1, int((y + 1 - where.y) * sy));
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int v = y0; v < y1 && v < src.height(); ++v)
                for (int u = x0; u < x1 && u < src.width(); ++u, ++n) {
                    const Rgba p = src.at(u, v);
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            if (n == 0 || a == 0) continue;
            dst.blend(x, y,
                      Rgba{std::uint8_t(r / a), std::uint8_t(g / a), std::uint8_t(b / a), 255},
                      a / n / 255);
        }
}

// An upward or downward triangle filling `box`.
void arrow(Canvas& c, const Rect& box, bool up, Rgba colour) {
    const int rows = int(std::ceil(box.h));
    for (int i = 0; i < rows; ++i) {
        const double t = (i + 0.5) / box.h;
        const double half = box.w / 2 * (up ? t : 1 - t);
        c.fillRect(Rect{box.x + box.w / 2 - half, box.y + i, 2 * half, 1}, colour);
    }
}

// One mirror picture in its glass, and its slider beside it, in a 200 x 150 panel at (x, y).
void mirrorPanel(Canvas& c, double x, double y, const answers::MirrorPicture& p, int index) {
    // Each panel on a ground of its own colour, so that no two pieces look alike.
    const Rgba ground[] = {
        {238, 212, 150, 255}, {168, 200, 232, 255}, {232, 166, 180, 255}, {176, 218, 164, 255}};
    c.fillRect(Rect{x, y, 200, 150}, ground[index % 4]);
    const Rect glass{x + 14, y + 8, 100, 134};
    c.fillShape(glass, 0, true, Rgba{40, 34, 30, 255});
    c.fillShape(Rect{glass.x + 4, glass.y + 4, glass.w - 8, glass.h - 8}, 0, true,
                Rgba{112, 128, 138, 255});
    drawScaled(c, paintMirrorPicture(std::string(p.name)),
               Rect{glass.x + 4, glass.y + 4, glass.w - 8, glass.h - 8});
    // The slider: a track with its knob at the top (the picture shown) or the bottom (hidden).
    const double tx = x + 150, top = y + 14, bottom = y + 136;
    c.fillShape(Rect{tx - 5, top, 10, bottom - top}, 5, false, Rgba{60, 52, 46, 255});
    const double knobY = p.shown ? top : bottom - 24;
    c.fillShape(Rect{tx - 22, knobY, 44, 24}, 6, false, Rgba{20, 18, 16, 255});
    c.fillShape(Rect{tx - 19, knobY + 3, 38, 18}, 5, false, Rgba{250, 246, 236, 255});
    arrow(c, Rect{tx - 9, p.shown ? y + 48 : y + 78, 18, 24}, p.shown, Rgba{24, 120, 40, 255});
    if (!p.shown) {
        // Struck out: the picture is not to be seen.
        c.line(x + 10, y + 10, x + 190, y + 140, 12, Rgba{200, 16, 16, 255});
        c.line(x + 10, y + 140, x + 190, y + 10, 12, Rgba{200, 16, 16, 255});
    }
}

}  // namespace

std::vector<ClueText> clueTexts() {
    const auto& dials = answers::kDeskDials;
    std::vector<int> top(dials.begin(), dials.begin() + 3), bottom(dials.begin() + 3, dials.end());
    return {
        // The dials stand in two rows of three, numbered along each row.
        {kNotes, "fogliettoCucina", 0,
         joined(top, "\u00b0", "   ") + "\n" + joined(bottom, "\u00b0", "   ")},
        // The cubes stand in a column, numbered from the top.
        {kNotes, "bigliettoPORTA", 0, joined(answers::kCubeFaces, "", "\n")},
        {kNotes, "indizioDEI", 0, joined(answers::kGodsRow, "", "  ")},
        {kNotes, "seqPiano", 0, "\u266a  " + joined(answers::kPianoKeys, "", "  ")},
        {kNotes, "QuadroUfficio", 0, spaced(answers::kLockWord, " ")},
        {0, "", kKitchenWall, "\u25ef " + joined(answers::kPlates, "\u00b0", "  ")},
        {0, "", kCellarWall, spaced(answers::kMandrakeOrder, " ")},
    };
}

Canvas paintTilePicture() {
    const int cols = answers::kTileColumns, rows = answers::kTileCount / cols;
    Canvas c(cols * kTileSize, rows * kTileSize);
    for (std::size_t i = 0; i < answers::kMirror.size(); ++i)
        mirrorPanel(c, (i % 2) * 200.0, (i / 2) * 150.0, answers::kMirror[i], int(i));
    // A frame around the whole, so that the corner and edge pieces show where they go.
    const Rgba wood{70, 44, 24, 255};
    c.fillRect(Rect{0, 0, double(c.width()), 6}, wood);
    c.fillRect(Rect{0, c.height() - 6.0, double(c.width()), 6}, wood);
    c.fillRect(Rect{0, 0, 6, double(c.height())}, wood);
    c.fillRect(Rect{c.width() - 6.0, 0, 6, double(c.height())}, wood);
    return c;
}

Canvas paintTile(const Canvas& whole, int picture) {
    const int slot = answers::tileSlot(picture);
    const int x0 = (slot % answers::kTileColumns) * kTileSize;
    const int y0 = (slot / answers::kTileColumns) * kTileSize;
    Canvas tile(kTileSize, kTileSize);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x) tile.set(x, y, whole.at(x0 + x, y0 + y));
    // A thin edge, so that the pieces read as pieces while they are out of order.
    for (int i = 0; i < kTileSize; ++i)
        for (auto [x, y] : {std::pair{i, 0}, {i, kTileSize - 1}, {0, i}, {kTileSize - 1, i}})
            tile.set(x, y, shade(tile.at(x, y), -0.4));
    return tile;
}

namespace {

nlohmann::json readScene(const std::filesystem::path& sceneFile) {
    std::ifstream in(sceneFile, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + sceneFile.string());
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The tune's note draws the keyboard under the tune, its keys numbered from the left as the
// tune counts them.
void drawKeyboard(AnimationSpec& note, const std::filesystem::path& pianoScene) {
    int keys = 0;
    const nlohmann::json scene = readScene(pianoScene);
    for (const auto& a : scene.at("actors"))
        if (a.at("type").get<int>() == kPianoKeyType) ++keys;
    if (keys == 0) throw std::runtime_error(pianoScene.string() + ": no piano keys");
    const double w = std::min(56.0, (note.width - 80.0) / keys), h = 110;
    const double x0 = (note.width - w * keys) / 2, y0 = note.height - h - 40;
    for (int k = 0; k < keys; ++k)
        note.marks.push_back(
            Mark{Rect{x0 + k * w, y0, w, h}, std::to_string(k + 1), Rgba{252, 250, 244, 255}});
    note.labelBox = Rect{30, 50, note.width - 60.0, y0 - 70};
}

}  // namespace

WardrobeWall readWardrobeWall(const std::filesystem::path& sceneFile) {
    const nlohmann::json doc = readScene(sceneFile);
    WardrobeWall wall;
    bool wardrobe = false;
    for (const auto& a : doc.at("actors")) {
        const int type = a.at("type").get<int>();
        const double x = a.value("x", 0.0), y = a.value("y", 0.0);
        if (type == kWardrobeType) {
            wall.wardrobe = Rect{x, y, kWardrobeW, kWardrobeH};
            wardrobe = true;
        } else if (type == kDotType) {
            for (const auto& b : a.value("behaviours", nlohmann::json::array()))
                if (b.value("name", "") == "arDOTB")
                    wall.dots.push_back(
                        {b.at("values").at("num").get<int>(), Rect{x, y, kDotSize, kDotSize}});
        }
    }
    if (!wardrobe) throw std::runtime_error(sceneFile.string() + ": no wardrobe");
    if (wall.dots.size() != answers::kWardrobeDotsUp.size())
        throw std::runtime_error(sceneFile.string() + ": not twelve wardrobe dots");
    for (const DotPlace& d : wall.dots)
        if (d.num < 1 || d.num > int(answers::kWardrobeDotsUp.size()))
            throw std::runtime_error(sceneFile.string() + ": a dot numbered " +
                                     std::to_string(d.num));
    return wall;
}

DotMap paintDotMap(const WardrobeWall& wall, int width, int height, const Rect& area) {
    DotMap map{Canvas(width, height), {}};
    Canvas& c = map.picture;
    c.fillShape(area, 10, false, Rgba{60, 40, 26, 255});
    c.fillShape(Rect{area.x + 5, area.y + 5, area.w - 10, area.h - 10}, 8, false,
                Rgba{232, 222, 200, 255});
    // The wardrobe as it stands on the wall, scaled to fit inside the frame's margin.
    const Rect& w = wall.wardrobe;
    const double scale = std::min((area.w - 30) / w.w, (area.h - 30) / w.h);
    const double ox = area.x + (area.w - w.w * scale) / 2, oy = area.y + (area.h - w.h * scale) / 2;
    auto place = [&](const Rect& r) {
        return Rect{ox + (r.x - w.x) * scale, oy + (r.y - w.y) * scale, r.w * scale, r.h * scale};
    };
    const Rect body = place(w);
    c.fillShape(body, 4, false, Rgba{80, 52, 30, 255});
    c.fillShape(Rect{body.x + 3, body.y + 3, body.w - 6, body.h - 6}, 3, false,
                Rgba{178, 128, 82, 255});
    for (const DotPlace& d : wall.dots) {
        const Rect r = place(d.box);
        map.drawnAt.push_back({d.num, r});
        const bool up = answers::kWardrobeDotsUp[std::size_t(d.num - 1)];
        c.fillShape(r, 0, true, Rgba{24, 20, 16, 255});
        c.fillShape(Rect{r.x + 1.5, r.y + 1.5, r.w - 3, r.h - 3}, 0, true,
                    Rgba{250, 246, 236, 255});
        arrow(c, Rect{r.x + r.w * 0.22, r.y + r.h * 0.22, r.w * 0.56, r.h * 0.5}, up,
              Rgba{24, 20, 16, 255});
    }
    return map;
}

void applyClues(ResourceFile& res, const std::filesystem::path& sceneFolder) {
    auto sprite = [&](int id) -> SpriteSpec& {
        for (SpriteSpec& s : res.sprites)
            if (s.id == id) return s;
        throw std::runtime_error("clue: no sprite " + std::to_string(id));
    };
    auto look = [&](int id, const std::string& name) -> AnimationSpec& {
        for (AnimationSpec& a : sprite(id).animations)
            if (a.name == name) return a;
        throw std::runtime_error("clue: sprite " + std::to_string(id) + " has no look " + name);
    };
    auto background = [&](int id) -> BackgroundSpec& {
        for (BackgroundSpec& b : res.backgrounds)
            if (b.id == id) return b;
        throw std::runtime_error("clue: no background " + std::to_string(id));
    };

    for (const ClueText& t : clueTexts()) {
        if (t.sprite) {
            look(t.sprite, t.animation).label = t.text;
        } else {
            BackgroundSpec& b = background(t.background);
            // The first line names the room; the clue is the writing under it.
            b.label = b.label.substr(0, b.label.find('\n')) + "\n" + t.text;
        }
    }

    drawKeyboard(look(kNotes, "seqPiano"), sceneFolder / "103.json");

    const Canvas whole = paintTilePicture();
    for (int k = 0; k < answers::kTileCount; ++k) {
        AnimationSpec& a = look(kTiles, "Animation " + std::to_string(k));
        a.painted = std::make_shared<const Canvas>(paintTile(whole, k));
    }

    const WardrobeWall wall = readWardrobeWall(sceneFolder / "88.json");
    AnimationSpec& full = look(kFrame, "0");
    full.label.clear();
    full.painted = std::make_shared<const Canvas>(
        paintDotMap(wall, full.width, full.height,
                    Rect{7, 0, full.width - 7.0, double(full.height)})
            .picture);
    // The closed wardrobe on the wall, where the open one will stand, around the dots.
    background(kMurderWall).marks.push_back(Mark{wall.wardrobe, "", Rgba{104, 68, 40, 255}});
}

}  // namespace assetgen
