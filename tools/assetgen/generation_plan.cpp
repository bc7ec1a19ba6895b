/*
 * Turns the parsed resource data into a list of jobs, each returning the bytes of its output
 * files, and decides which file names in the generator's folders count as its own. planGeneration
 * reads the text files and checks the sound roles at once, while painting, synthesis and encoding
 * wait inside the jobs. main then runs the jobs on several threads, each with its own Workbench,
 * and writes what they return. Last, main goes through generatedFolders() and removes files that
 * isGeneratedName accepts and no job produced, so the paths built in the jobs and the patterns
 * tested here must change together.
 */
#include "generation_plan.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "background_painter.h"
#include "bitmap_font_builder.h"
#include "core/drawn_in_code.h"
#include "icon_painter.h"
#include "mirror_pictures.h"
#include "mp3_writer.h"
#include "png_writer.h"
#include "sound_synth.h"
#include "sprite_painter.h"

namespace assetgen {

namespace {
// The closing slash is part of each value: file names are appended directly, isGeneratedName
// compares the whole string, and main looks up folder + name among the produced paths.
const std::string kGraphics = "assets/graphics/1x/";
const std::string kSfx = "assets/sfx/";
const std::string kMusic = "assets/music/";
const std::string kData = "assets/data/";
// The wrapper's host keeps its own pictures apart from the game's listed ones.
const std::string kHost = "assets/host/";
// The host's own font, in which its push alert writes the alert's text and labels its button.
// The text comes from outside, so the font carries the letters of every language's texts.
const FontSpec kHostFont{0, "host alert", "DejaVuSans.ttf", 18, {}};
// Letters, digits and underscores only, or wordThenExtension would no longer recognise the font's
// files as generated.
const std::string kHostFontName = "alert_font";

// The characters of every text file of these languages in `folder`: "EN" takes
// ENobjtollard.txt and ENtestitollard.txt.
std::vector<char32_t> charactersOfLanguages(const std::vector<std::string>& languages,
                                            const std::filesystem::path& folder) {
    std::vector<char32_t> chars;
    // With the error code, a folder that cannot be opened gives an empty loop and so no
    // characters, instead of an exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".txt") continue;
        for (const std::string& lang : languages) {
            // The name must be longer than the code, so that there is a character after it for the
            // next test.
            if (name.size() <= lang.size() || name.compare(0, lang.size(), lang) != 0) continue;
            // A lower-case letter must follow, which keeps a short code from matching a longer
            // one: "EN" takes "ENobjtollard.txt" but would pass over "ENGobj.txt". The cast is
            // needed because islower is undefined for negative char values.
            if (!std::islower(static_cast<unsigned char>(name[lang.size()]))) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // Characters are appended as they come, so one that occurs in several files is
            // repeated in the result.
            for (char32_t c : textCharacters(text.str())) chars.push_back(c);
        }
    }
    return chars;
}

// The characters of the texts fixed in the game's code that it draws in font `fontId`, in any
// language.
std::vector<char32_t> charactersDrawnInCode(int fontId) {
    std::vector<char32_t> chars;
    // A text with an empty language is tested under each language code, since the font can depend
    // on the language. Its letters are added once for each code that leads to `fontId`, so repeats
    // occur here too.
    for (const core::TextInCode& t : core::kTextsInCode)
        for (std::string_view lang : core::kLanguageCodes)
            if ((t.language.empty() || t.language == lang) && core::fontFor(t.use, lang) == fontId)
                for (char32_t c : textCharacters(std::string(t.text))) chars.push_back(c);
    return chars;
}

}  // namespace

TextPainter& Workbench::labels() {
    // Built on first use, so a thread whose jobs write no labels never loads these faces. There is
    // no lock: a Workbench must stay with one thread, as in main, where each worker has its own.
    if (!labels_)
        labels_ = std::make_unique<TextPainter>(
            std::vector<std::string>{"DejaVuSansCondensed-Bold.ttf", "DejaVuSans-Bold.ttf",
                                     "DejaVuSans.ttf", "NanumGothic.ttf"});
    return *labels_;
}

// One font's descriptor and glyph image, as `base` + ".fnt" and ".png".
std::vector<OutputFile> fontFiles(const FontSpec& font, const std::vector<char32_t>& texts,
                                  const std::string& base) {
    // Descriptor and image come from one build and leave in one job, so the glyph positions in the
    // one always belong to the other.
    BitmapFontFiles files = buildBitmapFont(font, texts);
    return {{base + ".fnt",
             std::vector<std::uint8_t>(files.descriptor.begin(), files.descriptor.end())},
            {base + ".png", encodePng(files.image)}};
}

std::vector<Job> planGeneration(const ResourceFile& res, const std::filesystem::path& dataFolder) {
    std::vector<Job> jobs;
    // The jobs here and below capture copies, never references: main's ResourceFile is local to
    // its try block and is gone before the first job runs.
    for (const FontSpec& f : res.fonts) {
        std::vector<char32_t> texts = charactersOfLanguages(f.languages, dataFolder);
        for (char32_t c : charactersDrawnInCode(f.id)) texts.push_back(c);
        jobs.push_back({"font " + std::to_string(f.id), [f, texts](Workbench&) {
                            return fontFiles(f, texts, kGraphics + "font-" + std::to_string(f.id));
                        }});
    }
    const std::vector<std::string> everyLanguage(std::begin(core::kLanguageCodes),
                                                 std::end(core::kLanguageCodes));
    // The capture's initialiser runs now, during planning, so the job itself does not touch the
    // data folder.
    jobs.push_back(
        {"host font", [texts = charactersOfLanguages(everyLanguage, dataFolder)](Workbench&) {
             return fontFiles(kHostFont, texts, kHost + kHostFontName);
         }});
    for (const BackgroundSpec& b : res.backgrounds) {
        jobs.push_back({"background " + std::to_string(b.id), [b](Workbench& w) {
                            return std::vector<OutputFile>{
                                {kGraphics + "background-" + std::to_string(b.id) + "-0.png",
                                 encodePng(paintBackground(b, w.labels()))}};
                        }});
    }
    for (const SpriteSpec& s : res.sprites) {
        // The file name takes the animation's id, but paintAnimation gets its position in the
        // list: id 16 standing third in sprite 22 gives "sprite-22-16.png" and index 2.
        for (std::size_t i = 0; i < s.animations.size(); ++i) {
            jobs.push_back({"sprite " + std::to_string(s.id) + " animation " +
                                std::to_string(s.animations[i].id),
                            [s, i](Workbench& w) {
                                // Refers into the job's own copy of the sprite, which lives as
                                // long as the job.
                                const AnimationSpec& a = s.animations[i];
                                return std::vector<OutputFile>{
                                    {kGraphics + "sprite-" + std::to_string(s.id) + "-" +
                                         std::to_string(a.id) + ".png",
                                     encodePng(paintAnimation(s, a, int(i), w.labels()))}};
                            }});
        }
    }
    for (const HostPictureSpec& h : res.hostPictures) {
        jobs.push_back(
            {"host picture " + h.name, [h](Workbench& w) {
                 // Only the look's first animation is drawn, and front() requires that there is
                 // one.
                 return std::vector<OutputFile>{
                     {kHost + h.name + ".png",
                      encodePng(paintAnimation(h.look, h.look.animations.front(), 0, w.labels()))}};
             }});
    }
    for (const TilesetSpec& t : res.tilesets) {
        jobs.push_back({"tileset " + std::to_string(t.id), [t](Workbench& w) {
                            return std::vector<OutputFile>{
                                {kGraphics + "tileset-" + std::to_string(t.id) + ".png",
                                 encodePng(paintTileset(t, w.labels()))}};
                        }});
    }
    for (const SoundSpec& s : res.sounds) {
        // Checked while planning, so an unknown role stops main before any file is written.
        if (!knownSoundRole(s.role))
            throw std::runtime_error("sound " + std::to_string(s.id) + ": unknown role \"" +
                                     s.role + "\"");
        jobs.push_back(
            {"sound " + std::to_string(s.id), [s](Workbench&) {
                 std::vector<float> pcm = synthesiseSound(s.role, unsigned(s.id));
                 return std::vector<OutputFile>{
                     {(s.music ? kMusic : kSfx) + "sound-" + std::to_string(s.id) + ".mp3",
                      encodeMp3(pcm, kSampleRate, s.music ? 64 : 48)}};
             }});
    }
    // These go to kData and the icons below to their theme folders. Neither place is in
    // generatedFolders(), so main removes nothing there.
    for (const std::string& name : mirrorPictureNames()) {
        jobs.push_back({"mirror picture " + name, [name](Workbench&) {
                            return std::vector<OutputFile>{
                                {kData + name + ".png", encodePng(paintMirrorPicture(name))}};
                        }});
    }
    for (int size : kIconSizes) {
        jobs.push_back(
            {"icon " + std::to_string(size), [size](Workbench&) {
                 return std::vector<OutputFile>{{iconPath(size), encodePng(paintIcon(size))}};
             }});
    }
    return jobs;
}

std::vector<std::string> generatedFolders() {
    return {kGraphics, kSfx, kMusic, kHost};
}

namespace {
// Whether `name` is `prefix`, one run of digits and `suffix`; `suffix` may start another such
// run after its first character ("-" digits ".png"), marked by '#'.
bool numberedName(std::string_view name, std::string_view prefix, std::string_view suffix) {
    // Traced for "sprite-22-16.png" with suffix "-#.png": the prefix goes, "22" is consumed, "-"
    // matches and the suffix shrinks to ".png"; the second round consumes "16" and compares the
    // rest with ".png". "sprite-22.png" fails at the "-".
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    for (size_t hash = suffix.find('#');; hash = suffix.find('#')) {
        const std::string_view literal = suffix.substr(0, hash);
        size_t digits = 0;
        while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits])))
            ++digits;
        if (digits == 0) return false;
        name.remove_prefix(digits);
        // Without a '#' left, the whole remainder must equal the literal, so "font-3.png.bak" is
        // refused.
        if (hash == std::string_view::npos) return name == literal;
        if (!name.starts_with(literal)) return false;
        name.remove_prefix(literal.size());
        suffix.remove_prefix(hash + 1);
    }
}

bool wordThenExtension(std::string_view name, std::initializer_list<std::string_view> extensions) {
    // Splitting at the last dot leaves earlier dots in the stem, where the character test refuses
    // them: "alert_font.png" passes, "a.b.png" and ".png" do not.
    const size_t dot = name.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) return false;
    for (char c : name.substr(0, dot))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    for (std::string_view e : extensions)
        if (name.substr(dot + 1) == e) return true;
    return false;
}
}  // namespace

// Plain comparisons, not std::regex: libstdc++'s regex trips GCC's optimised sanitizer builds.
bool isGeneratedName(const std::string& folder, const std::string& fileName) {
    const std::string_view n = fileName;
    // A new kind of output in one of these folders needs its pattern here, or its files stay
    // behind once the data drop them. Names that match no pattern are left alone.
    if (folder == kGraphics)
        return numberedName(n, "sprite-", "-#.png") || numberedName(n, "background-", "-0.png") ||
               numberedName(n, "tileset-", ".png") || numberedName(n, "font-", ".png") ||
               numberedName(n, "font-", ".fnt");
    if (folder == kSfx || folder == kMusic) return numberedName(n, "sound-", ".mp3");
    if (folder == kHost) return wordThenExtension(n, {"png", "fnt"});
    return false;
}

}  // namespace assetgen
