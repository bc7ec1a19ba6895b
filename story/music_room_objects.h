#pragma once
// The music room (salaMusica, and its intro copy salaMusicaINTRO) and the fireplace close-up
// (camino): the moose that takes its eye and lets the small key swing down, the small key on
// its pin, the painting that goes once the piano is solved, the fireplace medallion and the
// passage shutter, the hatch that takes two ornaments, and the large medallion that takes its
// two halves. Each shows the look named after its state.
#include <string>

#include "core/item_use.h"
#include "engine/script.h"

namespace story {

// The moose, 911 `alce`: the eye in (1), and 500 ms later done (0) with the small key let go.
class ActorEvents_911 : public core::ItemTarget {
  public:
    void init() override;

  private:
    void finish();
};

// The small key, 980 `chiavetta`: hangs still on a pin until the moose lets it go.
class ActorEvents_980 : public eng::Script {
  public:
    void init() override;
};

// Lets every small key of the scene swing down on its pin under the room's gravity.
void releaseSmallKeys(eng::Scene& scene);

// The painting, 915 `quadroSalaMusica`: fades out 500 ms into the visit after the piano is
// solved; gone at every later visit.
class ActorEvents_915 : public eng::Script {
  public:
    void init() override;
};

// The fireplace medallion, 917 `medagliaCamino`: leads into the fireplace close-up until the
// large medallion is complete.
class ActorEvents_917 : public eng::Script {
  public:
    void init() override;
};

// The passage shutter, 913 `sportCamino`: once the medallion is complete it is transparent and
// leads into the secret cellar, whatever is selected.
class ActorEvents_913 : public eng::Script {
  public:
    void init() override;
};

// The two objects that take two pieces, one at a time and in either order, and then finish
// 500 ms after a press: the music-room hatch (`med1`, `med2`) and the large medallion
// (`medCAM1`, `medCAM2`). States run first (4 or 3) -> middle (3 or 2, by piece) -> last but
// one (1 or 0).
class TwoPieceTarget : public core::ItemTarget {
  protected:
    struct Pieces {
        std::string key;  // objMap key of the state
        int first;        // nothing placed
        int afterFirst;   // the first piece placed
        int afterSecond;  // the second piece placed
        int lastButOne;   // both placed
        std::string firstPiece, secondPiece;
    };
    explicit TwoPieceTarget(Pieces p) : p_(std::move(p)) {}
    void init() override;
    // What a press in the last-but-one state leads to, 500 ms later.
    virtual void finish() = 0;

  private:
    void press();
    void place(const std::string& piece, int newState);
    void showState();
    Pieces p_;
};

// The hatch, 919 `sportelloSalaMusica`: 4 empty, 3 or 2 with one ornament, 1 both, 0 open.
class ActorEvents_919 : public TwoPieceTarget {
  public:
    ActorEvents_919();

  protected:
    void finish() override;
};

// The large medallion, 922 `medCaminoBIG` (key `medagliaCamino`): 3 empty, 2 or 1 with one
// half, 0 complete; then it returns to the music room.
class ActorEvents_922 : public TwoPieceTarget {
  public:
    ActorEvents_922();

  protected:
    void finish() override;
};

}  // namespace story
