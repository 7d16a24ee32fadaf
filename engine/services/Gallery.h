// Saving a picture file into the device's photo gallery, in an album, under a name pattern whose
// "{0}" becomes the first free number. Natively the gallery is the user's pictures folder
// ($XDG_PICTURES_DIR, else the one in user-dirs.dirs, else ~/Pictures); on the web the picture
// is downloaded under that name. Tests and scripts can queue the answer instead.
#pragma once

#include <functional>
#include <string>

namespace gx::Gallery {
struct SaveResult {
  bool ok = false;
  std::string path;         // where the copy went (natively)
  bool downloaded = false;  // a browser download, not a gallery (the player is told so)
};
using Answer = std::function<void(const SaveResult&)>;
// The permission result is answered at once; the copy is made and `answer` called in a later frame.
int SaveImageToGallery(const std::string& existingPath, const std::string& album, const std::string& namePattern,
                       Answer answer = nullptr);
std::string PicturesFolder();
// Natively: the album's folder in the pictures folder, made if need be; empty (logged) when it
// cannot be made or the name would leave the pictures folder.
std::string AlbumFolder(const std::string& album);
// Natively: `folder` joined with the pattern's first free number.
std::string FreePath(const std::string& folder, const std::string& namePattern);
// "{0}" replaced by n ("Slime{0}.png", 3 -> "Slime3.png"); a pattern without it gets n before the extension.
std::string NameFor(const std::string& pattern, int n);

void QueueTestAnswer(bool ok);
void ClearTestAnswers();

void PlatformSave(const std::string& existingPath, const std::string& album, const std::string& namePattern,
                  Answer answer);
}  // namespace gx::Gallery
