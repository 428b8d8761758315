#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace dunmarrow {

// One read request on an open file: fills the start of the room and gives how many bytes it
// delivered (0 at the end of the file), or nothing when the request fails.
using ReadRequest = std::function<std::optional<std::size_t>(std::span<std::uint8_t> room)>;

// The first `size` bytes of an open file, read from its start by requests of at most
// `max_request` bytes each; fewer when the file ends sooner. Nothing when the room cannot be
// reserved or a request fails.
std::optional<std::vector<std::uint8_t>> read_file_bytes(std::uint64_t size,
                                                         std::size_t max_request,
                                                         const ReadRequest& request);

}  // namespace dunmarrow
