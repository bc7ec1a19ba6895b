// Building a scene: scene-level instances exist (with their data values) before the placed
// actors, each placed actor is complete before the next, then the scene behaviours' inits in
// data order and the sheet's last. Creating an actor runs its inits inside the call.
#include <gtest/gtest.h>

#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

using SceneBuild = EngineTest;

// Every script appends to one shared log, so the single comparison at the end checks the whole
// order. The actor counts are part of the proof: the first box's init sees 1 actor because the
// second box is not built yet, while the scene sheet sees both.
TEST_F(SceneBuild, InitOrderAndEarlyEvents) {
    auto declareTag = [](TestScript& s) { s.declare("tag", eng::AttrKind::Text); };
    behaviour(
        "narrator",
        [this](TestScript& s) {
            log.push_back("init " + s.field("tag").text() + " (" +
                          std::to_string(s.scene().actors().size()) + " actors)");
            // The first placed actor stops the scene behaviour before its init has run.
            if (s.field("tag").text() == "first") s.scene().sendEvent("editor", "stop");
        },
        declareTag);
    behaviour(
        "editor",
        [this](TestScript& s) { log.push_back("init editor, TEXT " + s.field("TEXT").text()); },
        [this](TestScript& s) {
            s.declare("TEXT", eng::AttrKind::Text);
            // The handler is registered while attributes are declared, not in the init, because
            // "stop" arrives before this behaviour's init has run. Registered in the init, it
            // would miss the event and the "editor stop" line would be absent from the log.
            s.event("stop", [this, ps = &s] {
                log.push_back("editor stop, TEXT " + ps->field("TEXT").text());
            });
        });
    behaviour("second", [this](TestScript&) { log.push_back("init second"); });
    actorSheet(10, [this](TestScript& s) {
        // The cast keeps the log text at "10"; std::to_string of a double would give "10.000000".
        log.push_back("sheet of box at " + std::to_string(int(s.actor()->x())));
    });
    sceneSheet(7, [this](TestScript& s) {
        log.push_back("scene sheet, " + std::to_string(s.scene().actors().size()) + " actors");
    });
    start(7, R"({
      "behaviours": [{"name": "editor", "values": {"TEXT": "from data"}}, {"name": "second"}],
      "actors": [
        {"type": "box", "x": 10, "y": 0, "behaviours": [{"name": "narrator", "values": {"tag": "first"}}]},
        {"type": "box", "x": 60, "y": 0, "behaviours": [{"name": "narrator", "values": {"tag": "last"}}]}]})");
    // The streamed front() is evaluated only when the expectation fails, that is, when the list
    // has at least one entry, so an empty list is never indexed.
    EXPECT_TRUE(engine().tracer().dataErrors().empty()) << engine().tracer().dataErrors().front();
    // "editor stop" stands between the two boxes because the event is handled inside the first
    // box's init, before sendEvent returns. It already reads "from data", so scene-level values
    // are set before any actor is placed.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "sheet of box at 10",
                       "init first (1 actors)",
                       "editor stop, TEXT from data",
                       "sheet of box at 60",
                       "init last (2 actors)",
                       "init editor, TEXT from data",
                       "init second",
                       "scene sheet, 2 actors",
                   }));
}

TEST_F(SceneBuild, DataValuesAreInPlaceBeforeInit) {
    std::vector<std::string> seen;
    behaviour(
        "carried",
        [&](TestScript& s) {
            // Each carrier adds one line with its five fields joined by slashes; the last part
            // tells whether the actor reference points to a live actor.
            seen.push_back(s.field("type").text() + "/" + s.field("count").text() + "/" +
                           s.field("on").text() + "/" + s.field("L").text() + "/" +
                           (s.field("other").actor().live() ? "ref" : "none"));
        },
        [](TestScript& s) {
            s.declare("type", eng::AttrKind::Text, "default");
            s.declare("count", eng::AttrKind::Number);
            s.declare("on", eng::AttrKind::Bool);
            s.declare("L", eng::AttrKind::List);
            s.declare("other", eng::AttrKind::Actor);
        });
    // The carriers list no behaviours: the type brings "carried" with it, and the values are keyed
    // by that behaviour's name. The second carrier gives no values, so it shows the start values:
    // the declared "default", then 0, false, an empty list as empty text, and a reference that is
    // not live.
    start(1, R"({"actors": [
        {"type": "box", "x": 0, "y": 0, "id": "target"},
        {"type": "carrier", "x": 0, "y": 0,
         "values": {"carried": {"type": "portaufficioG", "count": 3, "on": true, "L": ["a", "b"],
                                "other": {"actor": "target"}}}},
        {"type": "carrier", "x": 0, "y": 0}]})");
    EXPECT_EQ(seen,
              (std::vector<std::string>{"portaufficioG/3/true/a,b/ref", "default/0/false//none"}));
}

TEST_F(SceneBuild, CreatedActorsInitInsideTheCall) {
    behaviour("carried", [this](TestScript& s) {
        log.push_back("carried init");
        s.actor()->setAnimation("none such");  // an unknown name keeps the look
    });
    // Registered after "carried" yet expected to run before it, so the order of registration does
    // not decide the order of inits.
    actorSheet(40, [this](TestScript&) { log.push_back("sheet init"); });
    behaviour("maker", [this](TestScript& s) {
        log.push_back("before");
        eng::ActorRef a = s.scene().createActor("carrier", 5, 6);
        log.push_back(std::string("after, live ") + (a.live() ? "yes" : "no") + ", anim " +
                      a->animation());
    });
    start(1, R"({"behaviours": [{"name": "maker"}]})");
    EXPECT_EQ(log, (std::vector<std::string>{"before", "sheet init", "carried init",
                                             "after, live yes, anim 0"}));
}

TEST_F(SceneBuild, InitRunsWhileDisabled) {
    // The sheet's init runs before the behaviour's, so "carried" is already disabled when its own
    // turn comes. Its init must still run, and it sees itself as disabled.
    actorSheet(40, [](TestScript& s) { s.actor()->enableScript("carried", false); });
    behaviour("carried", [this](TestScript& s) {
        log.push_back(std::string("carried init, enabled ") + (s.enabled() ? "yes" : "no"));
    });
    start(1, R"({"actors": [{"type": "carrier", "x": 0, "y": 0}]})");
    EXPECT_EQ(log, (std::vector<std::string>{"carried init, enabled no"}));
}

struct DataFault {
    const char* what;
    const char* json;
    const char* reported;  // part of the trace line
};

// Faults in scene data are reported with the file and the place, and the scene still starts
// with what could be read.
TEST_F(SceneBuild, DataFaultsAreReportedAndTheRestStarts) {
    // This behaviour needs no init; its declared names are what the data is checked against, so
    // "NOPE" is a fault while "target" is a known name with an unresolved id.
    behaviour("known", {}, [](TestScript& s) {
        s.declare("TXT", eng::AttrKind::Text);
        s.declare("target", eng::AttrKind::Actor);
    });
    // Each row but the last also places one valid box, which must survive the fault beside it. The
    // last row lacks its closing brackets, so only the file's path can be expected in the report.
    const DataFault cases[] = {
        {"unknown behaviour",
         R"({"behaviours": [{"name": "nosuchB"}], "actors": [{"type": "box"}]})", "nosuchB"},
        {"unknown attribute",
         R"({"behaviours": [{"name": "known", "values": {"NOPE": 1}}], "actors": [{"type": "box"}]})",
         "NOPE"},
        {"unknown actor type", R"({"actors": [{"type": 9999}, {"type": "box"}]})", "9999"},
        {"unknown type name", R"({"actors": [{"type": "boxx"}, {"type": "box"}]})", "boxx"},
        {"unknown placement id",
         R"({"behaviours": [{"name": "known", "values": {"target": {"actor": "nosuch"}}}], "actors": [{"type": "box"}]})",
         "nosuch"},
        {"unknown layer id",
         R"({"layers": [{"id": 0, "name": "front"}], "actors": [{"type": "box", "layer": 4}]})",
         "layer 4"},
        {"malformed file", R"({"actors": [{"type": "box"})", "scenes/"},
    };
    // Raised before each start, so the seven cases run as scenes 11 to 17. With a new id each
    // time, the sceneId check cannot pass on the scene left from the case before.
    int id = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform().traces.clear();
        // Data errors pile up from case to case, unlike the traces cleared above, so only growth
        // proves a new report. Without this check, back() could return the previous case's error.
        const size_t errorsBefore = engine().tracer().dataErrors().size();
        start(++id, c.json);
        EXPECT_TRUE(traced(c.reported));
        ASSERT_GT(engine().tracer().dataErrors().size(), errorsBefore);
        EXPECT_NE(engine().tracer().dataErrors().back().find(c.reported), std::string::npos)
            << engine().tracer().dataErrors().back();
        // Each report names the scene's file.
        EXPECT_NE(
            engine().tracer().dataErrors().back().find("scenes/" + std::to_string(id) + ".json"),
            std::string::npos)
            << engine().tracer().dataErrors().back();
        EXPECT_EQ(sceneId(), id);
        // A file that cannot be parsed still starts its scene, but no box is expected from it. In
        // the other cases the box must be on the front layer, including the one that asks for the
        // undefined layer 4.
        if (std::string(c.what) != "malformed file") {
            ASSERT_EQ(scene()->actorsOfType("box").size(), 1u);
            EXPECT_EQ(scene()->actorsOfType("box")[0]->layer(), scene()->frontLayer());
        }
    }
}

}  // namespace
}  // namespace engine_tests
