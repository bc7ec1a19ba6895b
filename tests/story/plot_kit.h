#pragma once
// The real game entered straight into a scene of the plot, in English and this episode, with
// chosen `objMap` keys and inventory, and what the plot's tests read back: the text box, the
// story rows it should show and the texts a script drew.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/graphics.h"
#include "engine/text_assets.h"
#include "support/game_fixture.h"

namespace plot_kit {

class PlotFixture : public GameFixture {
  protected:
    // Builds `sceneName` at once after setting LENGUAGE, quenmar "tollard", `transiction`
    // 0.4, `SELEZ` "z", a fresh `objMap` holding `keys`, the inventory `items` and empty
    // `pendingGifts`, then `extra` (which may override any of them).
    void enter(const std::string& sceneName, const std::map<std::string, eng::Value>& keys = {},
               const std::vector<std::string>& items = {},
               const std::map<std::string, eng::Value>& extra = {}) {
        std::map<std::string, eng::Value> seeded{
            {"LENGUAGE", eng::Value(language_)},     {"quenmar", eng::Value("tollard")},
            {"transiction", eng::Value(0.4)},        {"SELEZ", eng::Value("z")},
            {"pendingGifts", eng::Value::newList()},
        };
        eng::Value map = eng::Value::newMap();
        for (const auto& [k, v] : keys) map.map()->set(k, v);
        seeded["objMap"] = map;
        eng::List inv;
        for (const auto& i : items) inv.emplace_back(i);
        seeded["inventariotollard"] = eng::Value::newList(inv);
        for (const auto& [k, v] : extra) seeded[k] = v;
        goTo(sceneName, seeded);
    }
    void useLanguage(const std::string& code) { language_ = code; }

    // Row `i` of the story file of `lang` as the text box is given it (code-point form).
    std::string storyRow(long i, const std::string& lang = "EN") {
        return eng::toCodePointForm(eng::row(engine().readText(lang + "testitollard.txt"), i));
    }

    // The scene's text box.
    eng::Value box(const std::string& name) const { return scene()->getAttribute("QVedit", name); }
    bool boxShown() const { return box("write").boolean(); }
    // The text shown in the box, "" while it shows nothing.
    std::string shownText() const { return boxShown() ? box("TEXT").text() : std::string(); }

    std::vector<plat::TextItem> textsBy(const std::string& script) const {
        return drawn<plat::TextItem>(script);
    }
    // Width of `text` in a font, as the scripts measure it.
    int widthIn(int font, const std::string& text) {
        plat::DisplayList scratch;
        eng::Graphics g(engine(), scratch);
        g.setFont(font);
        return g.textWidth(text);
    }

    // `objMap` entries and the pending gifts (the inventory is held()).
    eng::Value key(const std::string& k) const { return objMap(k); }
    std::vector<std::string> pending() const { return textsOf(attr("pendingGifts")); }
    static std::vector<std::string> textsOf(const eng::Value& list) {
        std::vector<std::string> out;
        if (eng::ListPtr l = list.list())
            for (const auto& v : *l) out.push_back(v.text());
        return out;
    }

    // The scene a switch under way leads to, 0 when none is.
    int switchTarget() {
        return engine().switcher().switching() ? engine().switcher().state().targetId : 0;
    }
    // A tap on an empty spot of the stage (a press anywhere, then its release).
    void tapStage() { click(420, 40); }
    // Only the press of such a tap: one frame, so that what the press did is read in its frame.
    void pressStage() { press(420, 40); }
    // Frames until the running scene is `id` (at most `maxMs` of play); false when it never is.
    bool runUntilScene(int id, double maxMs = 5000) {
        const double until = nowMs() + maxMs;
        while (sceneId() != id && nowMs() < until) advanceFrames(1);
        return sceneId() == id;
    }
    // Time of the next frame, in ms.
    double nextFrameMs() const { return double((frameIndex() + 1) * 1000000 / 65) / 1000.0; }
    // Frames until the first frame whose time reaches `ms`: a task due at `ms` has run.
    void runUntil(double ms) {
        while (nowMs() < ms) advanceFrames(1);
    }
    // Frames up to the last frame before `ms`: a task due at `ms` has not run yet, and it runs
    // in the next frame.
    void runJustBefore(double ms) {
        while (nextFrameMs() < ms) advanceFrames(1);
    }
    // The same, counted from the start of the running scene.
    double sceneStartMs() const { return double(scene()->startMicros()) / 1000.0; }
    void runUntilSceneMs(double ms) { runUntil(sceneStartMs() + ms); }
    void runJustBeforeSceneMs(double ms) { runJustBefore(sceneStartMs() + ms); }

  private:
    std::string language_ = "EN";
};

}  // namespace plot_kit
