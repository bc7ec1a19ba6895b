#pragma once
// A bare engine with the pick-up, close-up, text box and pointer scripts, fonts of known
// metrics, and an inventory bar stand-in that records what it is sent, so each test sees the
// exact road its script takes without the real bar's own effects.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/registration.h"
#include "engine/graphics.h"
#include "engine/script.h"
#include "support/game_fixture.h"

namespace interaction_kit {

using Json = nlohmann::json;

// Glyph advances of the test fonts: a blank 5, other ASCII 10, Cyrillic 12; lines 20 high.
constexpr int kBlank = 5, kLetter = 10, kCyrillic = 12, kLineHeight = 20;

inline std::string testFont() {
    std::string d =
        "info face=\"Test\" size=18\ncommon lineHeight=20 base=16 scaleW=256 scaleH=256\n";
    auto glyph = [&](int cp, int advance) {
        d += "char id=" + std::to_string(cp) +
             " x=0 y=0 width=8 height=12 xoffset=0 yoffset=2 xadvance=" + std::to_string(advance) +
             "\n";
    };
    glyph(32, kBlank);
    for (int cp = 33; cp < 127; ++cp) glyph(cp, kLetter);
    for (int cp = 0x400; cp < 0x460; ++cp) glyph(cp, kCyrillic);
    return d;
}

// What the inventory bar was sent, in order: "refresh", "write:<TXT>", "SELEZ", "remove:<key>".
struct BarLog {
    std::vector<std::string> events;
    std::function<void(const std::string&)> onEvent;  // called as each event arrives
};

class InvBStandIn : public eng::Script {
  public:
    explicit InvBStandIn(std::shared_ptr<BarLog> log) : log_(std::move(log)) {
        attr("TXT", TXT, eng::AttrKind::Text);
        attr("TOremove", TOremove, eng::AttrKind::Text);
        event("refresh", [this] { note("refresh"); });
        event("write", [this] { note("write:" + TXT.text()); });
        event("SELEZ", [this] { note("SELEZ"); });
        event("remove", [this] { note("remove:" + TOremove.text()); });
    }
    eng::Value TXT, TOremove;

  private:
    void note(const std::string& e) {
        log_->events.push_back(e);
        if (log_->onEvent) log_->onEvent(e);
    }
    std::shared_ptr<BarLog> log_;
};

class InteractionFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        loadResources();
        core::registerInteraction(engine().scripts());
        auto log = bar;
        engine().scripts().addBehaviour("invB",
                                        [log] { return std::make_unique<InvBStandIn>(log); });
        for (int id : {457, 632, 658, 659})
            engine().resourceMap().putText(std::to_string(id) + ".fnt", testFont());
        engine().attributes().set("SELEZ", "z");
        engine().attributes().set("pointerDraw", true);
        engine().attributes().set("quenmar", "tollard");
        engine().attributes().set("LENGUAGE", "EN");
        engine().attributes().set("objMap", eng::Value::newMap());
        engine().attributes().set("inventariotollard", eng::Value::newList());
    }

    // A room of the given id with the bar stand-in (unless told otherwise) and these actors.
    void enterRoom(int id, const Json& actors, bool withBar = true,
                   const Json& behaviours = Json::array()) {
        Json scene;
        scene["layers"] = Json::array({Json{{"id", 0}, {"name", "actors"}}});
        Json b = behaviours;
        if (withBar) b.insert(b.begin(), Json{{"name", "invB"}, {"values", Json::object()}});
        scene["behaviours"] = b;
        scene["actors"] = actors;
        addScene(id, "room" + std::to_string(id), scene.dump());
        goTo(id);
        advanceFrames(1);
    }

    std::shared_ptr<BarLog> bar = std::make_shared<BarLog>();
};

// A placed loose object carrying OBJtakeB with its gate.
inline Json looseObject(const std::string& type, double x, double y,
                        const std::vector<std::string>& gate) {
    return Json{
        {"type", type},
        {"x", x},
        {"y", y},
        {"behaviours", Json::array({Json{{"name", "OBJtakeB"},
                                         {"values", {{"BlocchiLIST", gate}, {"abi", false}}}}})}};
}

}  // namespace interaction_kit
