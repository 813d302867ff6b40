#include <fmt/format.h>
#include <libfyaml.h>

#include <unordered_set>

#include "engine/core/reflection/data_node.h"

namespace engine {

/// Turns libfyaml's event stream into a `DataNode`.
class DataParser {
 public:
  DataParser(std::string_view text, std::string_view fileName, fy_parse_cfg_flags dialect)
      : file_(std::make_shared<const std::string>(fileName)), text_(text) {
    fy_diag_cfg diagnostics;
    fy_diag_cfg_default(&diagnostics);
    diagnostics.fp = nullptr;
    diagnostics.output_fn = [](fy_diag*, void*, const char*, size_t) {};
    diag_.reset(fy_diag_create(&diagnostics));
    fy_diag_set_collect_errors(diag_.get(), true);

    const fy_parse_cfg config{.flags = static_cast<fy_parse_cfg_flags>(FYPCF_QUIET | dialect), .diag = diag_.get()};
    parser_.reset(fy_parser_create(&config));
    if (text_.find('\0') != std::string::npos) Fail("this is no text file");
    if (!text_.ends_with('\n')) text_ += '\n';
    fy_parser_set_string(parser_.get(), text_.data(), text_.size());
  }
  ~DataParser() { Release(); }

  DataNode ReadDocument() {
    Advance();  // The stream's start.
    if (Advance() == FYET_STREAM_END) return Start(DataNode::Kind::Null);
    Advance();
    DataNode root = ReadValue(0);
    Advance();  // The document's end.
    if (Advance() != FYET_STREAM_END) Fail("a file holds one document");
    return root;
  }

 private:
  static constexpr int kMaxDepth = 100;

  void Release() {
    if (event_) fy_parser_event_free(parser_.get(), std::exchange(event_, nullptr));
  }

  fy_event_type Advance() {
    Release();
    event_ = fy_parser_parse(parser_.get());
    if (!event_) {
      void* cursor = nullptr;
      const fy_diag_error* error = fy_diag_errors_iterate(diag_.get(), &cursor);
      if (error) line_ = error->line;
      Fail(error && error->msg ? error->msg : "unreadable text");
    }
    if (const fy_mark* mark = fy_event_start_mark(event_)) line_ = mark->line + 1;
    return event_->type;
  }

  [[noreturn]] void Fail(std::string_view message) const { Start(DataNode::Kind::Null).Fail(message); }

  DataNode Start(DataNode::Kind kind) const {
    DataNode node;
    node.kind_ = kind;
    node.file_ = file_;
    node.line_ = line_;
    return node;
  }

  DataNode ReadValue(int depth) {
    if (depth > kMaxDepth) Fail("nested too deeply");
    if (event_->type == FYET_SCALAR) return ReadScalar();
    if (event_->type == FYET_MAPPING_START) return ReadMap(depth);
    if (event_->type != FYET_SEQUENCE_START) Fail("aliases are not supported; use 'extends' or 'use'");
    DataNode list = Start(DataNode::Kind::List);
    while (Advance() != FYET_SEQUENCE_END) list.items_.push_back(ReadValue(depth + 1));
    return list;
  }

  DataNode ReadScalar() const {
    fy_token* token = event_->scalar.value;
    if (!token) return Start(DataNode::Kind::Null);
    DataNode node = Start(DataNode::Kind::Scalar);
    size_t length = 0;
    if (const char* text = fy_token_get_text(token, &length)) node.text_.assign(text, length);
    node.isText_ = fy_token_scalar_style(token) != FYSS_PLAIN;
    if (!node.isText_ && (node.text_.empty() || node.text_ == "null" || node.text_ == "~")) {
      node.kind_ = DataNode::Kind::Null;
    }
    return node;
  }

  DataNode ReadMap(int depth) {
    DataNode map = Start(DataNode::Kind::Map);
    std::unordered_set<std::string> seen;
    while (Advance() != FYET_MAPPING_END) {
      DataNode key = ReadValue(depth + 1);
      if (!seen.insert(key.AsText()).second) key.Fail(fmt::format("'{}' is given twice", key.text_));
      Advance();
      map.members_.push_back({std::move(key), ReadValue(depth + 1)});
    }
    return map;
  }

  std::shared_ptr<const std::string> file_;
  std::string text_;
  std::unique_ptr<fy_diag, decltype(&fy_diag_destroy)> diag_{nullptr, fy_diag_destroy};
  std::unique_ptr<fy_parser, decltype(&fy_parser_destroy)> parser_{nullptr, fy_parser_destroy};
  fy_event* event_ = nullptr;
  int line_ = 1;
};

DataNode DataNode::Parse(std::string_view text, std::string_view fileName) {
  return DataParser(text, fileName, FYPCF_JSON_NONE).ReadDocument();
}

DataNode DataNode::ParseJson(std::string_view text, std::string_view fileName) {
  return DataParser(text, fileName, FYPCF_JSON_FORCE).ReadDocument();
}

}  // namespace engine
