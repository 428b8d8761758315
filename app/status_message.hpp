#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dunmarrow {

// An ordered list of texts, line breaks, the folder hint and the chosen file's name and native
// path, joined with nothing between them into one status text.
class StatusMessage {
 public:
  StatusMessage& text(std::string_view characters);
  StatusMessage& line_break();
  StatusMessage& folder_hint();
  // The last component of the chosen path.
  StatusMessage& file_name(std::string_view chosen_path);
  // The chosen path as the system writes it.
  StatusMessage& native_path(std::string_view chosen_path);

  std::string join() const;

 private:
  struct Text {
    std::string characters;
  };
  struct LineBreak {};
  struct FolderHint {};
  struct FileName {
    std::string chosen_path;
  };
  struct NativePath {
    std::string chosen_path;
  };
  using Piece = std::variant<Text, LineBreak, FolderHint, FileName, NativePath>;

  std::vector<Piece> pieces_;
};

}  // namespace dunmarrow
