/*
 * Builds a status text from pieces recorded in order and joins them on demand. Each builder call
 * appends one piece and returns the message, so calls chain. join walks the pieces once and turns
 * each into text, so the file name and native path are worked out from the stored path only at
 * join time.
 */
#include "app/status_message.hpp"

#include <type_traits>

#include "app/folder_hint.hpp"
#include "seeds/save_path.hpp"

namespace dunmarrow {

StatusMessage& StatusMessage::text(std::string_view characters) {
  pieces_.emplace_back(Text{std::string(characters)});
  return *this;
}

StatusMessage& StatusMessage::line_break() {
  pieces_.emplace_back(LineBreak{});
  return *this;
}

StatusMessage& StatusMessage::folder_hint() {
  pieces_.emplace_back(FolderHint{});
  return *this;
}

StatusMessage& StatusMessage::file_name(std::string_view chosen_path) {
  pieces_.emplace_back(FileName{std::string(chosen_path)});
  return *this;
}

StatusMessage& StatusMessage::native_path(std::string_view chosen_path) {
  pieces_.emplace_back(NativePath{std::string(chosen_path)});
  return *this;
}

std::string StatusMessage::join() const {
  std::string joined;
  for (const Piece& piece : pieces_) {
    std::visit(
        [&joined](const auto& p) {
          using Kind = std::decay_t<decltype(p)>;
          // The branch for each kind is picked at compile time. The final else covers NativePath,
          // the one kind left.
          if constexpr (std::is_same_v<Kind, Text>) {
            joined += p.characters;
          } else if constexpr (std::is_same_v<Kind, LineBreak>) {
            joined += '\n';
          } else if constexpr (std::is_same_v<Kind, FolderHint>) {
            joined += path_msg;
          } else if constexpr (std::is_same_v<Kind, FileName>) {
            // The qualified names call the free functions, not the builder methods that share
            // their names.
            joined += dunmarrow::file_name(p.chosen_path);
          } else {
            joined += dunmarrow::native_path(p.chosen_path);
          }
        },
        piece);
  }
  return joined;
}

}  // namespace dunmarrow
