#pragma once
// STAND-INS until the plot's own sheets exist: the least the hot spots need of the two room
// objects that settle their keys. Registered by the core; the plot registers after the core, so
// its sheets for the same types replace these. Remove them once it does.
#include "engine/script.h"

namespace core {

// The music-room painting (type 915): entered with `pianoforte` 1 (the piano just solved), it
// settles the key to 0 after 500 ms, with sound 639, and fades out; at 0 it is gone at once.
class ActorEvents_915 : public eng::Script {
public:
    void init() override;
};

// The kitchen hatch (type 927): entered with `portelloCucina` 1 (the plates just solved), it
// settles the key to 0 after 500 ms, with sound 736, and rises for 500 ms; at 0 it stands open.
class ActorEvents_927 : public eng::Script {
public:
    void init() override;
};

}  // namespace core
