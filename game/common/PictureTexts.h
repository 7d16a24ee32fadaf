// The fixed texts of pictures and sharing, shared by the painting mode and the scene controller.
#pragma once

namespace gx::PictureTexts {
// Compile-time constants of literal text, defined inline so that several source files can include
// them and still share one definition each. They hold file and album names, titles and messages
// for pictures, links and clips. This one starts with a slash, so it joins straight onto a folder
// path that has no trailing separator.
inline constexpr const char* kFileName = "/MyPaintedSlime.png";
inline constexpr const char* kPictureTitle = "Gloopix time";
inline constexpr const char* kPictureText = "Just created this painted slime!";
inline constexpr const char* kGameSubject = "Color Gloopix Games";
inline constexpr const char* kGameTitle = "Play The New Gloopix Now!";
inline constexpr const char* kAlbum = "GloopixTime";
// The {0} is plain text to the compiler: whoever builds the name has to replace it, and a
// printf-style call would leave it as it stands.
inline constexpr const char* kNamePattern = "SlimeColours{0}.png";
inline constexpr const char* kSavedToGallery = "Picture saved to gallery";
inline constexpr const char* kNotSaved = "The picture could not be saved to the gallery";
inline constexpr const char* kNotWritten = "The picture could not be written";
inline constexpr const char* kNotShared = "The picture could not be shared";
inline constexpr const char* kShareCancelled = "Sharing cancelled";
inline constexpr const char* kDownloaded = "Picture downloaded";
inline constexpr const char* kLinkCopied = "Link copied to the clipboard";
inline constexpr const char* kLinkNotShared = "The link could not be shared";
inline constexpr const char* kClipShared = "Clip shared";
inline constexpr const char* kClipDownloaded = "Clip downloaded";
inline constexpr const char* kClipFailed = "The clip could not be recorded";
inline constexpr const char* kClipSaved = "Clip saved to the gallery";
// Carries no extension, unlike the picture names above.
inline constexpr const char* kClipName = "GloopixClip";
inline constexpr const char* kClipText = "Squish!";
}  // namespace gx::PictureTexts
