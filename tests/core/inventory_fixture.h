#pragma once
// A bare engine with every core and front-end script and the shipped resource data, and small
// fixture rooms that carry the inventory bar. Helpers seed the inventory, read the bar back and
// stand in bitmap fonts, so a test sees the captions in the display list.
#include <algorithm>
#include <string>
#include <vector>

#include "core/registration.h"
#include "engine/engine.h"
#include "engine/game_attributes.h"
#include "frontend/registration.h"
#include "tests/support/game_fixture.h"

class InventoryFixture : public EngineFixture {
  protected:
    static constexpr int kRoom = 900;
    static constexpr int kSlot = 182;

    void SetUp() override {
        EngineFixture::SetUp();
        core::registerScripts(engine().scripts());
        frontend::registerScripts(engine().scripts());
        registerMore();
        loadResources();
        engine().attributes().set("quenmar", "tollard");
        engine().attributes().set("LENGUAGE", "EN");
        standInFont(632);
        standInFont(631);
        addScene(10, "menu");
    }
    // Runs frames until the frame time has reached now + ms, so a task due in `ms` has run.
    void runFor(double ms) {
        const double target = nowMs() + ms;
        do advanceFrames(1);
        while (nowMs() < target);
    }

    // For a test's own scripts, registered after the game's.
    virtual void registerMore() {}

    // A room with the bar and a navigation arrow (group 5), as the rooms of the house have.
    static std::string roomJson(const std::string& extraActors = "") {
        return R"({"behaviours":[{"name":"invB","values":{}}],"actors":[{"type":70,"x":756,"y":68,"group":5})" +
               extraActors + "]}";
    }

    // Enters a room named `name` holding `items` (in this order).
    void enterRoom(const std::vector<std::string>& items, const std::string& name = "ufficioG",
                   int id = kRoom, const std::string& extraActors = "") {
        addScene(id, name, roomJson(extraActors));
        hold(items);
        goTo(id);
    }

    eng::ListPtr inventory() {
        eng::Value& v = engine().game("inventariotollard");
        if (!v.isList()) v = eng::Value::newList();
        return v.list();
    }

    // Slots in creation order (list order).
    std::vector<eng::Actor*> slots() { return actors(kSlot); }
    eng::Actor* slotOf(const std::string& key) {
        for (eng::Actor* s : slots())
            if (s->animation() == key) return s;
        return nullptr;
    }
    std::vector<double> slotXs() {
        std::vector<double> xs;
        for (eng::Actor* s : slots()) xs.push_back(s->x());
        return xs;
    }
    // The slots that show as selected.
    std::vector<std::string> framedSlots() {
        std::vector<std::string> out;
        for (eng::Actor* s : slots())
            if (s->getAttribute("INVpicsB", "SELEZ").boolean()) out.push_back(s->animation());
        return out;
    }

    eng::Value invB(const std::string& attr) { return scene()->getAttribute("invB", attr); }
    void sendInvB(const std::string& event) { scene()->sendEvent("invB", event); }

    size_t soundCount(int id) {
        auto s = soundsPlayed();
        return size_t(std::count(s.begin(), s.end(), id));
    }

    // Text items drawn this frame by scene-level scripts.
    std::vector<plat::TextItem> sceneTexts() {
        std::vector<plat::TextItem> out;
        for (const auto& item : displayList().items)
            if (const auto* t = std::get_if<plat::TextItem>(&item.what))
                if (item.drawer.actorType == -1) out.push_back(*t);
        return out;
    }

    // A font of the resource map with the printable ASCII glyphs, 10 px each.
    void standInFont(int id) {
        std::string d =
            "info face=\"stand-in\" size=16\ncommon lineHeight=20 base=16 scaleW=1024 scaleH=16\n";
        for (int c = 32; c < 127; ++c)
            d += "char id=" + std::to_string(c) + " x=" + std::to_string((c - 32) * 10) +
                 " y=0 width=10 height=16 xoffset=0 yoffset=0 xadvance=10\n";
        engine().resourceMap().putText(std::to_string(id) + ".fnt", d);
    }

    // The saved value of one attribute (unset when the slot or the name is missing).
    eng::Value saved(const std::string& name) {
        bool ok = false;
        eng::Value doc = eng::valueFromJson(
            platform().readData(eng::GameAttributes::kSlotFile).value_or(""), ok);
        return ok && doc.isMap() ? doc.map()->get(name) : eng::Value();
    }
};
