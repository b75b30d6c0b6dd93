#include "bench/menu_frames.h"

#include "bench/bench_session.h"

namespace velmora::bench {

Samples MeasureMenu(int frames) {
    Samples menu;
    bool recording = false;
    BenchSession session({.level = kFullLevel, .onFrame = [&](const FrameRecord& record) {
                              if (recording) menu.Add(record.seconds);
                          }});
    if (!session.ReachHome()) return menu;
    // What the menu opens with (its value animations and the tab highlight) comes to rest first.
    session.Game().RunFor(3);
    recording = true;
    session.Game().Step(frames);
    return menu;
}

}  // namespace velmora::bench
