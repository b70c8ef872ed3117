#pragma once
// The PC speaker: a short tone.
namespace dos {

void SpeakerTone();

}  // namespace dos
