#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Bad content or a bad save file. The message starts with "file:line: " where those are known.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a YAML or JSON text, with the place it came from. Reading it as what it is not throws `DataError`.
class DataNode {
 public:
  enum class Kind : uint8_t { Null, Scalar, List, Map };
  struct Member;

  DataNode();
  DataNode(const DataNode&);
  DataNode(DataNode&&) noexcept;
  DataNode& operator=(const DataNode&);
  DataNode& operator=(DataNode&&) noexcept;
  ~DataNode();

  static DataNode Parse(std::string_view text, std::string_view fileName);
  static DataNode ParseJson(std::string_view text, std::string_view fileName);
  std::string ToJson() const;
  /// Appends this node as bytes that `Unpack` reads back whole: kinds, texts, quoting and lines, not the file's name.
  void Pack(std::string& bytes) const;
  /// The node that `Pack` wrote, placed in `fileName`; none when `bytes` are not exactly one such node.
  static std::optional<DataNode> Unpack(std::string_view bytes, std::string_view fileName);

  static DataNode Text(std::string text);
  /// A number or a truth value: written without quotes.
  static DataNode Literal(std::string text);
  static DataNode List();
  static DataNode Map();
  /// This node, reporting its errors where `other` stands.
  DataNode PlacedAt(const DataNode& other) &&;
  /// A null node that fails as this one would, with its place and context: for blaming after this one has moved.
  DataNode Where() const;

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }
  bool IsNumber() const;
  /// A scalar that was written in quotes, or made as a text: never a number or a truth value.
  bool IsQuoted() const { return isText_; }

  const std::string& AsText() const;
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;  ///< Always finite.
  float AsFloat() const;    ///< Always finite.

  /// A null node counts as an empty list and as an empty map.
  const std::vector<DataNode>& Items() const;
  const std::vector<Member>& Members() const;
  std::vector<DataNode>& Items();
  std::vector<Member>& Members();
  const DataNode* Find(std::string_view key) const;
  const DataNode& At(std::string_view key) const;

  void Append(DataNode item);
  void Set(std::string_view key, DataNode value);
  void Erase(std::string_view key);
  /// Lays `overrides` over this node: maps merge key by key, anything else is replaced.
  void Merge(const DataNode& overrides);

  std::string Place() const;  ///< "file:line"
  /// Said after the message of every failure of this node (not of its children): where else its text takes part.
  void SetContext(std::string context);
  const std::string* context() const { return context_.get(); }
  [[noreturn]] void Fail(std::string_view message) const;
  /// Runs `action`, and gives this node's place to any failure that has none.
  void Blame(const std::function<void()>& action) const;

 private:
  friend class DataParser;
  friend class NodeUnpacker;
  void Expect(Kind kind, const char* what) const;

  Kind kind_ = Kind::Null;
  bool isText_ = false;
  int line_ = 0;
  std::shared_ptr<const std::string> file_;
  std::shared_ptr<const std::string> context_;
  std::string text_;
  std::vector<DataNode> items_;
  std::vector<Member> members_;
};

struct DataNode::Member {
  DataNode key;  ///< A scalar.
  DataNode value;
};

}  // namespace engine
