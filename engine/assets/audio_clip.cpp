/*
 * Stores a clip's name and path and numbers each constructed clip from an atomic counter, so two
 * clips of one path still differ in id.
 */
#include "engine/assets/audio_clip.h"

#include <atomic>

namespace Engine {

AudioClip::AudioClip(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {
  static std::atomic<uint64_t> next{1};
  id_ = next++;
}

}  // namespace Engine
