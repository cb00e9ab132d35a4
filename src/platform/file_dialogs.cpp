// The file dialogs' rules common to every platform: default suffix, overwrite question.
#include "platform/file_dialogs.h"

#include <system_error>

namespace vt {

namespace {

std::filesystem::path WithDefaultSuffix(std::filesystem::path name, const std::string& suffix) {
  // The suffix is appended to the last path component: "map" with "txt" becomes "map.txt", while
  // "map.dat" stays as it is.
  if (!suffix.empty() && !name.has_extension()) name += "." + suffix;
  return name;
}

bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  // With an error code the call reports failure as false instead of throwing, so a path that
  // cannot be examined counts as absent.
  return std::filesystem::exists(path, ec);
}

}  // namespace

std::optional<std::filesystem::path> FileDialogs::askFrom(FileRequest request, Mode mode) {
  if (request.directory.empty()) request.directory = startDirectory_;
  return ask(request, mode);
}

std::optional<std::filesystem::path> FileDialogs::open(const FileRequest& request) {
  std::optional<std::filesystem::path> name = askFrom(request, Mode::Open);
  if (name && !Exists(*name)) name = WithDefaultSuffix(*name, request.defaultSuffix);
  return name;
}

std::optional<std::filesystem::path> FileDialogs::directory(const FileRequest& request) {
  return askFrom(request, Mode::Directory);
}

std::optional<std::filesystem::path> FileDialogs::save(const FileRequest& request) {
  FileRequest again = request;
  for (;;) {
    std::optional<std::filesystem::path> name = askFrom(again, Mode::Save);
    if (!name) return std::nullopt;
    name = WithDefaultSuffix(*name, request.defaultSuffix);
    if (!request.overwritePrompt || !Exists(*name)) return name;
    const std::string question = name->string() + " already exists.\nDo you want to replace it?";
    const PromptOptions options{.icon = Icon::Exclamation,
                                .buttons = Buttons::YesNo,
                                .caption = request.title.empty() ? szAppDescr : request.title};
    if (prompter_.messageBox(question, options) == Answer::Yes) return name;
    again.directory = name->parent_path();
    again.fileName = name->filename().string();
  }
}

}  // namespace vt
