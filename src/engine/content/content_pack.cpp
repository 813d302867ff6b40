/*
 * Stores parsed YAML trees in one file: a head with the magic, count, index size and index hash,
 * then the index, then the trees. The constructor checks and keeps only the index and leaves the
 * stream open; `Find` fetches one tree at a time. A mismatch on the way yields nothing, and the
 * caller parses the text instead.
 */
#include "engine/content/content_pack.h"

#include "engine/core/varint.h"

#include <fmt/format.h>

#include <cstring>
#include <sstream>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kMagic = "QZPACK01";

/// Tells a changed or damaged text from the packed one; nothing here needs to withstand a forger, since the pack comes
/// with the program.
uint64_t HashOf(std::string_view bytes) {
  // The size goes into the seed because the tail is padded with zeros: otherwise "ab" and "ab"
  // followed by a zero byte would hash alike.
  uint64_t hash = 0x9e3779b97f4a7c15ull ^ bytes.size();
  size_t at = 0;
  const auto mix = [&](uint64_t word) {
    hash = (hash ^ word) * 0xff51afd7ed558ccdull;
    hash ^= hash >> 32;
  };
  // Twenty bytes make two whole words and a tail of four bytes; the tail is mixed in even when it
  // is empty.
  for (; at + 8 <= bytes.size(); at += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, 8);
    mix(word);
  }
  uint64_t tail = 0;
  std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
  mix(tail ^ 0xc4ceb9fe1a85ec53ull);
  return hash;
}

struct IndexReader {
  std::string_view bytes;
  size_t at = 0;
  bool broken = false;

  uint64_t Number() { return TakeVarint(bytes, at, broken); }
  std::string Text() {
    const uint64_t size = Number();
    // Comparing with what is left, rather than adding `size` to `at`, cannot overflow on a huge
    // damaged size.
    if (broken || size > bytes.size() - at) {
      broken = true;
      return {};
    }
    std::string text(bytes.substr(at, size));
    at += size;
    return text;
  }
};

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

}  // namespace

int ContentPack::Write(const std::filesystem::path& folder, const std::filesystem::path& pack) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".yaml") {
      files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
  }
  // Directory order is unspecified; sorting makes the same content give the same pack.
  std::ranges::sort(files);
  std::string index;
  std::string trees;
  int packed = 0;
  for (const std::string& file : files) {
    const std::string text = ReadAll(folder / file);
    std::string tree;
    try {
      DataNode::Parse(text, file).Pack(tree);
    } catch (const DataError&) {
      continue;  // The game reports it when it reads the file itself.
    }
    PutVarint(index, file.size());
    index += file;
    // The constructor reads these five numbers in this same order. The offset is taken before the
    // tree is appended, so it counts from the start of the trees.
    for (const uint64_t number :
         {uint64_t{text.size()}, HashOf(text), uint64_t{trees.size()}, uint64_t{tree.size()}, HashOf(tree)}) {
      PutVarint(index, number);
    }
    trees += tree;
    ++packed;
  }
  std::string head(kMagic);
  PutVarint(head, static_cast<uint64_t>(packed));
  PutVarint(head, index.size());
  PutVarint(head, HashOf(index));

  // The pack is written under another name and renamed when complete, so a failed write leaves the
  // old pack in place. The inner block closes the stream before the rename.
  const std::filesystem::path written = pack.string() + ".new";
  {
    std::ofstream out(written, std::ios::binary | std::ios::trunc);
    out << head << index << trees;
    if (!out.flush()) throw DataError(fmt::format("{} cannot be written", written.string()));
  }
  std::filesystem::rename(written, pack);
  return packed;
}

ContentPack::ContentPack(const std::filesystem::path& pack) {
  stream_.open(pack, std::ios::binary);
  if (!stream_) return;
  // The head: the magic and three numbers of at most ten bytes each.
  std::string head(kMagic.size() + 30, '\0');
  stream_.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A small pack can be shorter than these 38 bytes, so the buffer is cut to what was read.
  head.resize(static_cast<size_t>(stream_.gcount()));
  if (!head.starts_with(kMagic)) return;
  IndexReader reader{head, kMagic.size()};
  const uint64_t count = reader.Number();
  const uint64_t indexSize = reader.Number();
  const uint64_t indexHash = reader.Number();
  // Caps the index at 1 GiB, so that a damaged size does not lead to a huge allocation.
  if (reader.broken || indexSize > (uint64_t{1} << 30)) return;

  std::string index(indexSize, '\0');
  // The read of the head may have hit the end and set the fail bit, which would make the seek
  // fail. It usually ran on into the index too, so reading restarts at `reader.at`.
  stream_.clear();
  stream_.seekg(static_cast<std::streamoff>(reader.at));
  stream_.read(index.data(), static_cast<std::streamsize>(index.size()));
  if (static_cast<uint64_t>(stream_.gcount()) != indexSize || HashOf(index) != indexHash) return;
  treesStart_ = reader.at + indexSize;

  IndexReader entries{index};
  std::map<std::string, Entry, std::less<>> read;
  for (uint64_t i = 0; i < count && !entries.broken; ++i) {
    std::string file = entries.Text();
    Entry entry;
    for (uint64_t* number : {&entry.textSize, &entry.textHash, &entry.offset, &entry.size, &entry.hash}) {
      *number = entries.Number();
    }
    read.emplace(std::move(file), entry);
  }
  // Entries are taken over only when the index was used up exactly; otherwise the pack stays
  // empty.
  if (!entries.broken && entries.at == index.size()) entries_ = std::move(read);
}

std::optional<DataNode> ContentPack::Find(std::string_view file, std::string_view text) {
  const auto found = entries_.find(file);
  if (found == entries_.end()) return std::nullopt;
  const Entry& entry = found->second;
  // The size is compared first, which spares hashing a text whose length already differs.
  if (entry.textSize != text.size() || entry.textHash != HashOf(text) || entry.size > (uint64_t{1} << 30)) {
    return std::nullopt;
  }
  std::string tree(entry.size, '\0');
  // Calls share one stream and its position, so they must not overlap.
  stream_.clear();
  stream_.seekg(static_cast<std::streamoff>(treesStart_ + entry.offset));
  stream_.read(tree.data(), static_cast<std::streamsize>(tree.size()));
  if (static_cast<uint64_t>(stream_.gcount()) != entry.size || HashOf(tree) != entry.hash) return std::nullopt;
  return DataNode::Unpack(tree, file);
}

}  // namespace engine
