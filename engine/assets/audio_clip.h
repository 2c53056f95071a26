#pragma once
// AudioClip: a sound by resource path, "Audio/btndown" being Audio/btndown.wav or .ogg.
// It only names its file; the audio back end decodes it on first play.
//   std::shared_ptr<AudioClip> c = ResourceLoaders::Load<AudioClip>("Audio/btndown");  // null when missing
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class AudioClip {
 public:
  AudioClip(std::string name, std::string path);
  // The file name without folder and extension ("btndown").
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  // Identity for the back end's cache.
  uint64_t id() const { return id_; }

 private:
  std::string name_;
  std::string path_;
  uint64_t id_;
};

}  // namespace Engine
