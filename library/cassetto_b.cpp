/*
 * Runs a desk drawer from one objMap entry, which supplies the look and decides whether a press
 * counts. A press raises `draw`, which turns on the veil and blocks further presses while it stays
 * set. The `open` event then changes the entry, and the contents are created either there or in
 * `init` when the entry already reads 0.
 */
#include "library/cassetto_b.h"

#include <tuple>

#include "core/game_state.h"
#include "core/sounds.h"
#include "engine/engine.h"
#include "engine/graphics.h"

namespace library {

namespace {
constexpr const char* kStateKey = "scrivania_pel";
constexpr int kCodePopUp = 674;
constexpr double kPopUpX = 49, kPopUpY = 90;
constexpr int kFirstContent = 660, kSecondContent = 734;
constexpr int kContentsLayer = 9;
constexpr double kOpenDelayMs = 700;
// The drawer front, strictly inside, from the desk's top-left.
constexpr double kFrontX0 = 153, kFrontX1 = 258, kFrontY0 = 27, kFrontY1 = 45;
}  // namespace

void CassettoB::init() {
    const std::string state = core::objMapEntry(engine(), kStateKey).text();
    if (eng::Actor* desk = actor()) desk->setAnimation(state);
    if (state == "0") placeContents();
    onPress([this] { press(); });
    onDraw([this](eng::Graphics& g) { drawVeil(g); });
}

void CassettoB::press() {
    eng::Actor* desk = actor();
    if (!desk || !core::handsFree(engine())) return;
    if (core::objMapEntry(engine(), kStateKey).text() != "2" || draw.boolean()) return;
    // Measured from the desk's corner, so the hit area moves with it: with the desk at x 100, a
    // pointer at 253 gives 153 and is refused, while 254 gives 154 and passes.
    const double dx = engine().input().pointerX() - desk->x(),
                 dy = engine().input().pointerY() - desk->y();
    if (!(dx > kFrontX0 && dx < kFrontX1 && dy > kFrontY0 && dy < kFrontY1)) return;
    draw = true;
    scene().createActor(kCodePopUp, kPopUpX, kPopUpY, eng::Place::Front);
}

void CassettoB::open() {
    // Until the delay ends the entry still reads "2"; sound, entry, look and contents then change
    // in one go.
    after(kOpenDelayMs, [this] {
        engine().playSound(core::sound::kChime);
        core::setObjMapEntry(engine(), kStateKey, 0);
        // `init` reads the entry only once, so the look has to be set here as well.
        if (eng::Actor* desk = actor()) desk->setAnimation("0");
        placeContents();
    });
}

// What the contents do once placed is their own types' business.
void CassettoB::placeContents() {
    for (auto [type, x, y] :
         {std::tuple{kFirstContent, 525.0, 267.0}, std::tuple{kSecondContent, 613.0, 268.0}}) {
        eng::ActorRef content = scene().createActor(type, x, y, eng::Place::Back);
        if (eng::Actor* c = content.get()) scene().moveToLayer(*c, kContentsLayer);
    }
}

// Over the whole stage with a unit's margin; only a picture, it catches no press.
void CassettoB::drawVeil(eng::Graphics& g) {
    if (!draw.boolean()) return;
    g.toScreen();
    g.setOpacity(0.9);
    g.setColor(plat::Color{0, 0, 0, 255});
    g.fillRect(-1, -1, 802, 482);
}

}  // namespace library
