/*
 * Parses YAML or JSON text into a tree of nodes that carry their file name and line. The
 * constructor refuses text that the library cannot take; ReadDocument then pulls events one at a
 * time, and ReadValue, ReadScalar and ReadMap build nodes from them. They share one current event:
 * a reader is entered with the value's first event current and returns with its last one current,
 * so the caller must advance before reading on. Errors are raised through a node, which supplies
 * the place.
 */
#include <fmt/format.h>
#include <libfyaml.h>

#include <algorithm>
#include <unordered_set>

#include "engine/core/reflection/data_node.h"

namespace engine {
namespace {

/// Where `text` first breaks the rules of UTF-8 (a stray, missing, overlong or surrogate byte), or npos.
size_t FirstBadUtf8(std::string_view text) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  for (size_t at = 0; at < text.size();) {
    const unsigned char lead = byte(at);
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 lie past U+10FFFF, so these get length 0.
    const size_t length = lead < 0x80                    ? 1
                          : lead >= 0xC2 && lead <= 0xDF ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (length == 0 || at + length > text.size()) return at;
    for (size_t i = 1; i < length; ++i) {
      if ((byte(at + i) & 0xC0) != 0x80) return at;
    }
    const unsigned char second = length > 1 ? byte(at + 1) : 0;
    // These leads allow fewer second bytes. ED A0 80 would be the surrogate U+D800: it passes the
    // loop above, but 0xA0 is greater than 0x9F, so it is refused here.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F)) {
      return at;
    }
    at += length;
  }
  return std::string_view::npos;
}

}  // namespace

/// Turns libfyaml's event stream into a `DataNode`.
class DataParser {
 public:
  DataParser(std::string_view text, std::string_view fileName, fy_parse_cfg_flags dialect)
      : file_(std::make_shared<const std::string>(fileName)), text_(text) {
    fy_diag_cfg diagnostics;
    fy_diag_cfg_default(&diagnostics);
    diagnostics.fp = nullptr;
    // Swallows the library's own output. The errors are collected instead, and Advance takes its
    // message from them.
    diagnostics.output_fn = [](fy_diag*, void*, const char*, size_t) {};
    diag_.reset(fy_diag_create(&diagnostics));
    fy_diag_set_collect_errors(diag_.get(), true);

    const fy_parse_cfg config{.flags = static_cast<fy_parse_cfg_flags>(FYPCF_QUIET | dialect), .diag = diag_.get()};
    parser_.reset(fy_parser_create(&config));
    if (text_.find('\0') != std::string::npos) Fail("this is no text file");
    // The reader is given only what it can read: some damage outside the text's own characters (a broken byte in a
    // directive line) sends it round for ever.
    if (const size_t bad = FirstBadUtf8(text_); bad != std::string::npos) {
      line_ = 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(bad), '\n'));
      Fail("this is no UTF-8 text");
    }
    // Must come before the parser gets the text, which it reads in place: appending later could
    // move the buffer.
    if (!text_.ends_with('\n')) text_ += '\n';
    fy_parser_set_string(parser_.get(), text_.data(), text_.size());
  }
  ~DataParser() { Release(); }

  DataNode ReadDocument() {
    Advance();  // The stream's start.
    // The second event is either the stream's end, when the text holds no document, or the start
    // of a document.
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
    // libfyaml counts lines from 0, nodes count from 1.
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
    // The root has depth 0, so depth 100 is still read and 101 fails. This bounds the recursion
    // and stays below the 128 that unpacking accepts.
    if (depth > kMaxDepth) Fail("nested too deeply");
    if (event_->type == FYET_SCALAR) return ReadScalar();
    if (event_->type == FYET_MAPPING_START) return ReadMap(depth);
    if (event_->type != FYET_SEQUENCE_START) Fail("aliases are not supported; use 'extends' or 'use'");
    // Made before the items are read, while line_ is still where the list starts.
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
    // Only plain text can be null: a bare ~ becomes a Null that keeps its text, while a quoted
    // "null" or "" stays a scalar.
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
      // The key's last event is still current; this moves on to the value's first.
      Advance();
      map.members_.push_back({std::move(key), ReadValue(depth + 1)});
    }
    return map;
  }

  std::shared_ptr<const std::string> file_;
  std::string text_;
  std::unique_ptr<fy_diag, decltype(&fy_diag_destroy)> diag_{nullptr, fy_diag_destroy};
  // Declared after text_ and diag_ so that it is destroyed before them, as it uses both. The
  // destructor's body has freed the last event by then.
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
