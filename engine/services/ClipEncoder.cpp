/*
 * Turns queued pictures and sound into an MP4 file on one worker thread. Video, Audio and Finish
 * only add items to a queue under mutex_; Run takes them in order and hands them to a Writer,
 * which converts, encodes and writes them. The End item closes the queue, so nothing can follow
 * it. A failure before it does not stop the worker: later items are discarded and the reason is
 * reported at the end. The file grows under a ".part" name and gets its own name only after the
 * trailer is written.
 */
#include "engine/services/ClipEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace gx {
namespace {

// Null when neither encoder is built in. Open compares the chosen encoder's name again, because
// the two are given different quality settings.
const AVCodec* VideoCodec() {
  if (const AVCodec* c = avcodec_find_encoder_by_name("libx264")) return c;
  return avcodec_find_encoder(AV_CODEC_ID_MPEG4);
}
const AVCodec* AudioCodec() { return avcodec_find_encoder(AV_CODEC_ID_AAC); }

std::string Error(const char* what, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return std::string(what) + ": " + text;
}

// The file and its two encoders, used by the worker thread alone.
class Writer {
 public:
  Writer(std::string path, const ClipFormat& f) : path_(std::move(path)), f_(f) {}
  // Works after an Open that failed at any step: the members start null and FFmpeg's free
  // functions accept that. The file is closed here only if Finish has not done it, since
  // avio_closep clears pb.
  ~Writer() {
    sws_freeContext(scale_);
    av_frame_free(&picture_);
    av_frame_free(&sound_);
    av_packet_free(&packet_);
    avcodec_free_context(&video_);
    avcodec_free_context(&audio_);
    if (file_) {
      if (file_->pb) avio_closep(&file_->pb);
      avformat_free_context(file_);
    }
  }

  bool Open() {
    // The encoders' own chatter stays out of the game's output; a failure is logged by the recorder.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });
    int e = avformat_alloc_output_context2(&file_, nullptr, "mp4", path_.c_str());
    if (e < 0 || !file_) return Fail(Error("no MP4 writer", e));
    const AVCodec* vc = VideoCodec();
    const AVCodec* ac = AudioCodec();
    if (!vc || !ac) return Fail("no video or audio encoder");
    video_ = avcodec_alloc_context3(vc);
    audio_ = avcodec_alloc_context3(ac);
    packet_ = av_packet_alloc();
    if (!video_ || !audio_ || !packet_) return Fail("out of memory");
    // MP4 keeps the codec headers once, in the file's own header. The encoders must know this
    // before avcodec_open2, which prepares those headers.
    const bool globalHeader = (file_->oformat->flags & AVFMT_GLOBALHEADER) != 0;

    video_->width = f_.width;
    video_->height = f_.height;
    // One tick is one frame, so a frame number serves directly as its timestamp: at 30 fps, frame
    // 45 is shown at 1.5 s.
    video_->time_base = {1, f_.fps};
    video_->framerate = {f_.fps, 1};
    video_->pix_fmt = AV_PIX_FMT_YUV420P;
    video_->gop_size = f_.fps * 2;
    video_->thread_count = 2;  // beside the game's own threads
    if (std::string(vc->name) == "libx264") {
      av_opt_set(video_->priv_data, "preset", "veryfast", 0);
      av_opt_set(video_->priv_data, "crf", "23", 0);
    } else {
      // A quarter of a bit per pixel: 960 x 540 at 30 fps gives 3,888,000 bits a second. The cast
      // comes first so that the product is computed in 64 bits.
      video_->bit_rate = static_cast<int64_t>(f_.width) * f_.height * f_.fps / 4;
    }
    if (globalHeader) video_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((e = avcodec_open2(video_, vc, nullptr)) < 0) return Fail(Error("the video encoder would not start", e));

    audio_->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio_->sample_rate = f_.sampleRate;
    av_channel_layout_default(&audio_->ch_layout, 2);
    audio_->bit_rate = 128000;
    audio_->time_base = {1, f_.sampleRate};
    if (globalHeader) audio_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((e = avcodec_open2(audio_, ac, nullptr)) < 0) return Fail(Error("the audio encoder would not start", e));

    videoStream_ = avformat_new_stream(file_, nullptr);
    audioStream_ = avformat_new_stream(file_, nullptr);
    if (!videoStream_ || !audioStream_) return Fail("out of memory");
    avcodec_parameters_from_context(videoStream_->codecpar, video_);
    avcodec_parameters_from_context(audioStream_->codecpar, audio_);
    // Only a request: avformat_write_header may choose another time base, which is why Drain
    // rescales every packet.
    videoStream_->time_base = video_->time_base;
    audioStream_->time_base = audio_->time_base;

    if ((e = avio_open(&file_->pb, path_.c_str(), AVIO_FLAG_WRITE)) < 0) return Fail(Error("cannot write", e));
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);  // playable while it downloads
    e = avformat_write_header(file_, &options);
    av_dict_free(&options);
    if (e < 0) return Fail(Error("cannot write the header", e));

    scale_ = sws_getContext(f_.width, f_.height, AV_PIX_FMT_RGBA, f_.width, f_.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                            nullptr, nullptr, nullptr);
    picture_ = av_frame_alloc();
    sound_ = av_frame_alloc();
    if (!scale_ || !picture_ || !sound_) return Fail("out of memory");
    picture_->format = AV_PIX_FMT_YUV420P;
    picture_->width = f_.width;
    picture_->height = f_.height;
    if ((e = av_frame_get_buffer(picture_, 0)) < 0) return Fail(Error("out of memory", e));
    frameSamples_ = audio_->frame_size > 0 ? audio_->frame_size : 1024;
    return true;
  }

  // A frame that is not newer than the last, or has the wrong size, is skipped without failing the
  // clip; timestamps must rise. The picture is kept in last_, where SendPicture reads it and
  // Finish can send it again.
  bool Video(const std::vector<uint8_t>& rgba, int64_t frame) {
    if (frame <= lastFrame_ || rgba.size() != static_cast<size_t>(f_.width) * f_.height * 4) return true;
    last_ = rgba;
    return SendPicture(frame);
  }

  // The encoder takes blocks of a fixed size, so the remainder waits in pending_. With blocks of
  // 1024, 1600 pairs send one block and leave 576 pairs for the next call.
  bool Audio(const std::vector<float>& stereo) {
    pending_.insert(pending_.end(), stereo.begin(), stereo.end());
    const size_t whole = static_cast<size_t>(frameSamples_) * 2;
    size_t at = 0;
    for (; pending_.size() - at >= whole; at += whole)
      if (!SendSound(pending_.data() + at, frameSamples_)) return false;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
  }

  bool Finish(int64_t endFrame) {
    // The picture before the end is held to it, so both tracks last the clip's length.
    if (!last_.empty() && endFrame - 1 > lastFrame_ && !SendPicture(endFrame - 1)) return false;
    if (!pending_.empty()) {
      // Audio leaves less than one block here. The real count is taken before the resize pads the
      // block with silence.
      const int n = static_cast<int>(pending_.size() / 2);
      pending_.resize(static_cast<size_t>(frameSamples_) * 2, 0.0f);
      if (!SendSound(pending_.data(), n)) return false;
    }
    // A null frame makes each encoder release the packets it still holds; the trailer can only
    // follow the last of them.
    if (!Drain(video_, videoStream_, nullptr) || !Drain(audio_, audioStream_, nullptr)) return false;
    const int e = av_write_trailer(file_);
    if (e < 0) return Fail(Error("cannot end the file", e));
    avio_closep(&file_->pb);
    return true;
  }

  bool hasPicture() const { return lastFrame_ >= 0; }
  const std::string& why() const { return why_; }

 private:
  bool Fail(std::string why) {
    why_ = std::move(why);
    return false;
  }

  bool SendPicture(int64_t frame) {
    // The encoder may still hold a reference to the previous picture; this gives the frame its own
    // buffer before it is overwritten.
    int e = av_frame_make_writable(picture_);
    if (e < 0) return Fail(Error("out of memory", e));
    // GL rows run bottom up: start at the last row and step back.
    const int stride = f_.width * 4;
    // For a 4 x 3 picture the stride is 16 bytes, so reading starts at byte 32 and goes on to 16
    // and 0.
    const uint8_t* src[1] = {last_.data() + static_cast<size_t>(stride) * (f_.height - 1)};
    const int strides[1] = {-stride};
    sws_scale(scale_, src, strides, 0, f_.height, picture_->data, picture_->linesize);
    picture_->pts = frame;
    lastFrame_ = frame;
    return Drain(video_, videoStream_, picture_);
  }

  bool SendSound(const float* stereo, int samples) {
    // Each block gets a new buffer, as the encoder may keep the old one. Unref also resets the
    // fields, so they are all set again.
    av_frame_unref(sound_);
    sound_->format = AV_SAMPLE_FMT_FLTP;
    sound_->sample_rate = f_.sampleRate;
    av_channel_layout_default(&sound_->ch_layout, 2);
    sound_->nb_samples = frameSamples_;
    int e = av_frame_get_buffer(sound_, 0);
    if (e < 0) return Fail(Error("out of memory", e));
    auto* left = reinterpret_cast<float*>(sound_->data[0]);
    auto* right = reinterpret_cast<float*>(sound_->data[1]);
    for (int i = 0; i < frameSamples_; ++i) {
      left[i] = i < samples ? stereo[2 * i] : 0.0f;
      right[i] = i < samples ? stereo[2 * i + 1] : 0.0f;
    }
    sound_->pts = samplesSent_;
    samplesSent_ += frameSamples_;
    return Drain(audio_, audioStream_, sound_);
  }

  // Hands `frame` (null: the end) to the encoder and writes every packet it has ready.
  bool Drain(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    int e = avcodec_send_frame(codec, frame);
    // AVERROR_EOF on a null frame means that the encoder was already told to end, which is
    // harmless.
    if (e < 0 && !(frame == nullptr && e == AVERROR_EOF)) return Fail(Error("the encoder refused a frame", e));
    // One frame may yield no packet or several. The loop normally ends with EAGAIN (more input
    // wanted) or EOF (fully drained).
    while ((e = avcodec_receive_packet(codec, packet_)) >= 0) {
      av_packet_rescale_ts(packet_, codec->time_base, stream->time_base);
      packet_->stream_index = stream->index;
      // Takes over the packet's data and leaves packet_ blank for the next round.
      e = av_interleaved_write_frame(file_, packet_);
      if (e < 0) return Fail(Error("cannot write", e));
    }
    if (e != AVERROR(EAGAIN) && e != AVERROR_EOF) return Fail(Error("the encoder failed", e));
    return true;
  }

  std::string path_, why_;
  ClipFormat f_;
  AVFormatContext* file_ = nullptr;
  AVCodecContext *video_ = nullptr, *audio_ = nullptr;
  AVStream *videoStream_ = nullptr, *audioStream_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame *picture_ = nullptr, *sound_ = nullptr;
  SwsContext* scale_ = nullptr;
  std::vector<uint8_t> last_;
  std::vector<float> pending_;
  int64_t lastFrame_ = -1, samplesSent_ = 0;
  int frameSamples_ = 1024;
};

}  // namespace

bool ClipEncoder::Available() { return VideoCodec() && AudioCodec(); }

ClipEncoder::ClipEncoder(std::string path, ClipFormat format) : path_(std::move(path)), format_(format) {
  // Clearing the lowest bit makes the size even, 541 to 540, as YUV420P halves the colour planes
  // both ways. Pictures passed to Video must have this rounded size.
  format_.width = std::max(2, format_.width & ~1);
  format_.height = std::max(2, format_.height & ~1);
  format_.fps = std::max(1, format_.fps);
  format_.sampleRate = std::max(8000, format_.sampleRate);
  // Started last, because Run reads path_ and format_ at once.
  worker_ = std::thread([this] { Run(); });
}

// Without an earlier Finish, an End with frame -1 tells Run to abandon the clip. The join waits
// for everything already queued.
ClipEncoder::~ClipEncoder() {
  {
    std::lock_guard lock(mutex_);
    if (!finishing_) {
      finishing_ = true;
      queue_.push_back({Item::Kind::End, {}, {}, -1});
    }
  }
  wake_.notify_one();
  worker_.join();
}

void ClipEncoder::Push(Item item) {
  {
    std::lock_guard lock(mutex_);
    if (finishing_) return;
    if (item.kind == Item::Kind::Video) {
      // Counts waiting pictures only, not the one being encoded. Sound skips this limit.
      if (queuedFrames_ >= kMaxQueuedFrames) {
        ++dropped_;
        return;
      }
      ++queuedFrames_;
    }
    if (item.kind == Item::Kind::End) finishing_ = true;
    queue_.push_back(std::move(item));
  }
  wake_.notify_one();
}

void ClipEncoder::Video(std::vector<uint8_t> rgba, int64_t frame) {
  Push({Item::Kind::Video, std::move(rgba), {}, frame});
}
void ClipEncoder::Audio(std::vector<float> stereo) { Push({Item::Kind::Audio, {}, std::move(stereo), 0}); }

void ClipEncoder::Finish(int64_t endFrame, Done done) {
  {
    std::lock_guard lock(mutex_);
    // Stored before the End item is queued, so the worker finds it there.
    done_ = std::move(done);
  }
  Push({Item::Kind::End, {}, {}, endFrame});
}

int ClipEncoder::droppedFrames() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void ClipEncoder::Run() {
  const std::string part = path_ + ".part";
  auto writer = std::make_unique<Writer>(part, format_);
  bool ok = writer->Open();
  for (;;) {
    Item item;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return !queue_.empty(); });
      // Moved out under the lock but encoded after its release, so callers do not wait for the
      // encoder.
      item = std::move(queue_.front());
      queue_.pop_front();
      if (item.kind == Item::Kind::Video) --queuedFrames_;
    }
    if (item.kind == Item::Kind::End) {
      // Finish's end, or the destructor's (frame -1): an abandoned clip leaves no file.
      std::string why;
      if (ok && item.frame < 0) ok = false, why = "abandoned";
      if (ok && !writer->hasPicture()) ok = false, why = "no picture reached the clip";
      if (ok) ok = writer->Finish(item.frame);
      if (why.empty()) why = writer->why();
      // Destroying the writer closes the file before it is renamed or removed; its reason is
      // copied first.
      writer.reset();
      std::error_code ec;
      if (ok) std::filesystem::rename(part, path_, ec);
      if (ok && ec) ok = false, why = "cannot name the file: " + ec.message();
      if (!ok) std::filesystem::remove(part, ec);
      Done done;
      {
        std::lock_guard lock(mutex_);
        done = std::move(done_);
      }
      // Called without the lock, so it may call droppedFrames. It must not destroy the encoder,
      // whose destructor would join this very thread.
      if (done) done(ok, why);
      return;
    }
    if (!ok) continue;  // the failure is told at the end
    ok = item.kind == Item::Kind::Video ? writer->Video(item.rgba, item.frame) : writer->Audio(item.pcm);
  }
}

}  // namespace gx
