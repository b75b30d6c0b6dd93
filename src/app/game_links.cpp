/*
 * Links the game's state to the platform services and the clock's one-second tick.
 */
#include "app/game_links.h"

#include "content/clock/network_time.h"
#include "gameplay/level/data.h"
#include "gameplay/level/game_link_wiring.h"

namespace velmora {

void StartGameLinks() {
    LinkGameToPlatform();
    NetworkTime::OnSecond = [] { Singleton<Data>::i()->OnCountDown(); };
}

}  // namespace velmora
