#pragma once

namespace velmora::Commonfun {

void PlayAudio(int id);

}  // namespace velmora::Commonfun
