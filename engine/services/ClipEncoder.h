// A clip file written from frames and sound on a worker thread of its own: H.264 (MPEG-4 where the
// library has no H.264 encoder) and AAC in an MP4 file, through FFmpeg's libraries. The calls
// return at once. When the machine cannot keep up and frames queue, the newest are dropped (the
// file holds the picture before them a little longer); sound is never dropped. The file is written
// under a temporary name and renamed when it is whole. Native builds only.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gx {

struct ClipFormat {
  int width = 0, height = 0;  // even; the frames' size
  int fps = 30;
  int sampleRate = 48000;  // stereo
};

class ClipEncoder {
 public:
  // Done: whether the file is whole at its path, and why not.
  using Done = std::function<void(bool ok, const std::string& why)>;
  static constexpr int kMaxQueuedFrames = 6;

  // The library has a video and an audio encoder for the file.
  static bool Available();
  // Starts the worker, which opens the file.
  ClipEncoder(std::string path, ClipFormat format);
  // Waits for the worker (Finish first, or the file is abandoned and removed).
  ~ClipEncoder();
  ClipEncoder(const ClipEncoder&) = delete;
  ClipEncoder& operator=(const ClipEncoder&) = delete;

  // A frame (RGBA, rows bottom up, the format's size) shown from `frame` / fps seconds on.
  void Video(std::vector<uint8_t> rgba, int64_t frame);
  // Sound: left, right pairs in -1 .. 1, following the sound before it.
  void Audio(std::vector<float> stereo);
  // Ends the file: the last picture is held until `endFrame`, then everything is written out.
  // `done` comes on the worker thread.
  void Finish(int64_t endFrame, Done done);
  int droppedFrames() const;

 private:
  struct Item {
    enum class Kind { Video, Audio, End } kind;
    std::vector<uint8_t> rgba;
    std::vector<float> pcm;
    int64_t frame = 0;
  };
  void Push(Item item);
  void Run();

  std::string path_;
  ClipFormat format_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Item> queue_;
  int queuedFrames_ = 0, dropped_ = 0;
  bool finishing_ = false;
  Done done_;
  std::thread worker_;
};

}  // namespace gx
