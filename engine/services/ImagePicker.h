// Picking one picture from the device: the browser's file input (a phone offers its photo library
// and camera there), the desktop's file chooser natively (zenity or kdialog), or a queued answer
// that tests and scripts give. The answer comes on the main thread in a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace gx::ImagePicker {
enum class Permission { Denied = 0, Granted = 1, ShouldAsk = 2 };
const char* ToString(Permission p);

using Answer = std::function<void(const std::optional<std::string>& path)>;
// Opens the picker for one file of `mimeType` ("image/png"); `answer` gets the chosen file's path,
// or none when the player cancels or no picker exists here.
Permission GetImageFromGallery(Answer answer, const std::string& title, const std::string& mimeType);
bool isOpen();

// The next pick is answered with this instead of a dialog (none: cancelled).
void QueueTestAnswer(std::optional<std::string> path);
void ClearTestAnswers();

// The platform's picker (one per build).
void PlatformPick(Answer answer, const std::string& title, const std::string& mimeType);
}  // namespace gx::ImagePicker
