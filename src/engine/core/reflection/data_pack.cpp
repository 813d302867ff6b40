#include "engine/core/reflection/data_node.h"
#include "engine/core/varint.h"

namespace engine {
namespace {

/// Nodes nest no deeper than the parser lets them, with room to spare.
constexpr int kDeepestPacked = 128;

}  // namespace

/// Reads what `DataNode::Pack` wrote. Every count is checked against the bytes left, so damaged bytes end the reading
/// rather than leading it outside them or into a huge allocation.
class NodeUnpacker {
 public:
  NodeUnpacker(std::string_view bytes, std::string_view fileName)
      : bytes_(bytes), file_(std::make_shared<const std::string>(fileName)) {}

  std::optional<DataNode> ReadWhole() {
    DataNode root = ReadNode(0);
    if (broken_ || at_ != bytes_.size()) return std::nullopt;
    return root;
  }

 private:
  uint64_t TakeCount() { return TakeVarint(bytes_, at_, broken_); }

  /// A count of things that each take at least one byte: more than the bytes left means damage.
  size_t TakeSize() {
    const uint64_t count = TakeCount();
    if (count > bytes_.size() - at_) broken_ = true;
    return broken_ ? 0 : static_cast<size_t>(count);
  }

  DataNode ReadNode(int depth) {
    DataNode node;
    if (depth > kDeepestPacked || at_ >= bytes_.size()) {
      broken_ = true;
      return node;
    }
    const auto tag = static_cast<unsigned char>(bytes_[at_++]);
    if ((tag & 3) > static_cast<int>(DataNode::Kind::Map) || tag > 7) broken_ = true;
    node.kind_ = static_cast<DataNode::Kind>(tag & 3);
    node.isText_ = (tag & 4) != 0;
    node.line_ = static_cast<int>(TakeCount());
    node.file_ = file_;
    switch (node.kind_) {
      // A null keeps the text it was written as ("~", "null").
      case DataNode::Kind::Null:
      case DataNode::Kind::Scalar: {
        const size_t size = TakeSize();
        node.text_.assign(bytes_.substr(at_, size));
        at_ += size;
        break;
      }
      case DataNode::Kind::List: {
        const size_t count = TakeSize();
        node.items_.reserve(count);
        for (size_t i = 0; i < count && !broken_; ++i) node.items_.push_back(ReadNode(depth + 1));
        break;
      }
      case DataNode::Kind::Map: {
        const size_t count = TakeSize();
        node.members_.reserve(count);
        for (size_t i = 0; i < count && !broken_; ++i) {
          DataNode key = ReadNode(depth + 1);
          if (!key.IsScalar()) broken_ = true;
          node.members_.push_back({std::move(key), ReadNode(depth + 1)});
        }
        break;
      }
    }
    return node;
  }

  std::string_view bytes_;
  size_t at_ = 0;
  bool broken_ = false;
  std::shared_ptr<const std::string> file_;
};

void DataNode::Pack(std::string& bytes) const {
  bytes += static_cast<char>(static_cast<int>(kind_) | (isText_ ? 4 : 0));
  PutVarint(bytes, static_cast<uint64_t>(std::max(line_, 0)));
  switch (kind_) {
    case Kind::Null:
    case Kind::Scalar:
      PutVarint(bytes, text_.size());
      bytes += text_;
      break;
    case Kind::List:
      PutVarint(bytes, items_.size());
      for (const DataNode& item : items_) item.Pack(bytes);
      break;
    case Kind::Map:
      PutVarint(bytes, members_.size());
      for (const Member& member : members_) {
        member.key.Pack(bytes);
        member.value.Pack(bytes);
      }
      break;
  }
}

std::optional<DataNode> DataNode::Unpack(std::string_view bytes, std::string_view fileName) {
  return NodeUnpacker(bytes, fileName).ReadWhole();
}

}  // namespace engine
