/*
 * Links an item key to a row number through constant tables, one per episode, and builds the name
 * of the text file that row belongs to. The lookup takes no language, so a row must mean the same
 * item in the files of every language. Renumbering a row here therefore goes together with
 * reordering those files.
 */
#include "core/item_captions.h"

#include <initializer_list>

#include "core/drawn_in_code.h"
#include "core/inventory.h"

namespace core {

namespace {

// The row is written out and not taken from the position in the table, since one episode counts
// from 0 and the others from 1. Keys listed together share one caption, as "Q1" to "Q4" do in row
// 9.
struct RowKeys {
    int row;
    std::initializer_list<const char*> keys;
};

struct EpisodeTable {
    const char* episode;
    std::initializer_list<RowKeys> rows;
};

// The sibling episodes' tables stand beside this episode's; each applies only under its own id.
const std::initializer_list<EpisodeTable> kTables = {
    {"tollard",
     {{1, {"bigliettoPORTA", "seqPiano", "fogliettoCucina", "indizioDEI"}},
      {2, {"chiave", "chiaveCucina", "chiaveNasc", "chiavetta"}},
      {3, {"coltelloCucina"}},
      {4, {"scarared"}},
      {5, {"mandrake"}},
      {6, {"med1", "med2"}},
      {7, {"medCAM1", "medCAM2"}},
      {8, {"occhioAlce"}},
      {9, {"Q1", "Q2", "Q3", "Q4"}},
      {10, {"soldatino", "soldatino2"}},
      {11, {"piedePorco"}},
      {12, {"mazzoCarte"}}}},
    {"retornel",
     {{1, {"chiavelab", "chiaveQ"}},
      {2, {"fiore"}},
      {3, {"medaglione2"}},
      {4, {"moneta"}},
      {5, {"pistola"}},
      {6, {"spada"}},
      {7, {"indizioOcchi", "bigliettoScudo"}},
      {8, {"boccetti", "b1", "b2", "b3"}}}},
    {"amorquel",
     {{1, {"chiavelab"}},
      {2, {"disco1", "disco2", "disco3", "disco4"}},
      {3, {"fiammiferi"}},
      {4, {"fogliopath", "foglioswitch"}},
      {5, {"fuse"}},
      {6, {"mandrake"}},
      {7, {"monile"}}}},
    {"pellovin",
     {{0, {"accendino"}},
      {1, {"boccetto"}},
      {2, {"boccettoP"}},
      {3, {"cervello"}},
      {4, {"chiave"}},
      {5, {"coltello"}},
      {6, {"cuore"}},
      {7, {"foglia"}},
      {8, {"keypel"}},
      {9, {"libro"}},
      {10, {"lista"}},
      {11, {"monocolo"}},
      {12, {"piccone"}},
      {13, {"rubino"}},
      {14, {"testaPel"}},
      {15, {"sciabola"}}}},
};

}  // namespace

std::optional<int> captionRow(const std::string& episode, const std::string& key) {
    for (const EpisodeTable& t : kTables) {
        if (episode != t.episode) continue;
        for (const RowKeys& r : t.rows)
            for (const char* k : r.keys)
                if (key == k) return r.row;
        // The matching episode settles the answer, and no other table is tried. The same key can
        // have different rows: "chiave" gives 2 in "tollard", 4 in "pellovin" and none in
        // "retornel".
        return std::nullopt;
    }
    return std::nullopt;
}

// Plain joining without a separator: "XX" and "tollard" give "XXobjtollard.txt".
std::string objectNameFile(const std::string& language, const std::string& episode) {
    return language + "obj" + episode + ".txt";
}

std::string objectNameFile(eng::Engine& engine) {
    return objectNameFile(engine.attributes().get("LENGUAGE").text(), episode(engine));
}

int labelFont(const std::string& language) {
    return fontFor(FontUse::Labels, language);
}

}  // namespace core
