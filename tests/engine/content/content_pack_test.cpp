/*
 * Packs folders of YAML into one file and checks that trees read from it equal those parsed from
 * the text. A reader is asked with both a file's name and its current text, and gives a tree only
 * if that very text was packed. ExpectSame compares two trees node by node and is the yardstick
 * throughout. The later tests damage the pack or the bytes of a single node and accept a refusal,
 * but not a different tree.
 */
#include "engine/content/content_pack.h"

#include <fstream>
#include <sstream>

#include "support/engine_test.h"

namespace engine {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are, which matters for packs and for texts that must match
  // exactly.
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteAll(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // next read sees the whole file.
  std::ofstream(file, std::ios::binary) << bytes;
}

/// Every part of a node that the readers see: kind, quoting, text, place and children, in order.
void ExpectSame(const DataNode& packed, const DataNode& parsed) {
  // Ends this call on a mismatch, because the rest reads the packed node as the kind that the
  // parsed one has.
  ASSERT_EQ(packed.kind(), parsed.kind()) << parsed.Place();
  EXPECT_EQ(packed.Place(), parsed.Place());
  EXPECT_EQ(packed.IsQuoted(), parsed.IsQuoted()) << parsed.Place();
  if (parsed.IsScalar()) EXPECT_EQ(packed.AsText(), parsed.AsText()) << parsed.Place();
  if (parsed.IsList()) {
    // The sizes must agree before the loop, which indexes both lists by the length of one.
    ASSERT_EQ(packed.Items().size(), parsed.Items().size()) << parsed.Place();
    for (size_t i = 0; i < parsed.Items().size(); ++i) ExpectSame(packed.Items()[i], parsed.Items()[i]);
  }
  if (!parsed.IsMap()) return;
  ASSERT_EQ(packed.Members().size(), parsed.Members().size()) << parsed.Place();
  for (size_t i = 0; i < parsed.Members().size(); ++i) {
    // Keys are nodes too, with their own place and quoting, so they are compared like values.
    ExpectSame(packed.Members()[i].key, parsed.Members()[i].key);
    ExpectSame(packed.Members()[i].value, parsed.Members()[i].value);
  }
}

class ContentPackTest : public EngineTest {
 protected:
  std::filesystem::path folder() const { return dataDir() / "packed"; }
  std::filesystem::path pack() const { return dataDir() / "content.pack"; }
};

TEST_F(ContentPackTest, EveryFileOfTheGameReadsFromThePackAsItParses) {
  const std::filesystem::path content = FindProjectDir() / "content";
  const int packed = ContentPack::Write(content, pack());
  ContentPack reader(pack());
  ASSERT_EQ(reader.size(), static_cast<size_t>(packed));
  int compared = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
    if (entry.path().extension() != ".yaml") continue;
    const std::string file = entry.path().lexically_relative(content).generic_string();
    const std::string text = ReadAll(entry.path());
    const std::optional<DataNode> tree = reader.Find(file, text);
    ASSERT_TRUE(tree) << file;
    ExpectSame(*tree, DataNode::Parse(text, file));
    ++compared;
  }
  // The count from writing and the files found here must agree, so no file was left out of the
  // pack or packed without being compared.
  EXPECT_EQ(compared, packed);
  // Keeps the comparison from passing on an almost empty folder.
  EXPECT_GT(compared, 100);
}

TEST_F(ContentPackTest, OnlyTheTextThatWasPackedIsTakenFromIt) {
  // One text brings together a number, plain and quoted words, a null and a block of lines.
  WriteAll(folder() / "data/coins.yaml", "value: 3\nnames: [a, 'b', ~]\nnote: |\n  two\n  lines\n");
  WriteAll(folder() / "data/broken.yaml", "value: [3\n");
  WriteAll(folder() / "data/notes.txt", "not content that is parsed");
  // Of the three files one is packed: the broken one does not parse, and the other is not YAML.
  ASSERT_EQ(ContentPack::Write(folder(), pack()), 1);
  ContentPack reader(pack());

  const std::string text = ReadAll(folder() / "data/coins.yaml");
  const std::optional<DataNode> tree = reader.Find("data/coins.yaml", text);
  ASSERT_TRUE(tree);
  ExpectSame(*tree, DataNode::Parse(text, "data/coins.yaml"));
  EXPECT_EQ(tree->At("note").AsText(), "two\nlines\n");
  EXPECT_TRUE(tree->At("names").Items()[2].IsNull());

  // One digit differs and the length is the same, so comparing sizes would not be enough to notice
  // it.
  EXPECT_FALSE(reader.Find("data/coins.yaml", "value: 4\nnames: [a, 'b', ~]\nnote: |\n  two\n  lines\n"));
  EXPECT_FALSE(reader.Find("data/coins.yaml", text + " "));
  EXPECT_FALSE(reader.Find("data/broken.yaml", "value: [3\n"));
  // The right text under another name is refused as well.
  EXPECT_FALSE(reader.Find("data/other.yaml", text));
}

TEST_F(ContentPackTest, ADamagedPackGivesNothingRatherThanAnotherTree) {
  WriteAll(folder() / "data/coins.yaml", "value: 3\nnames: [a, b]\n");
  WriteAll(folder() / "templates/box.yaml", "name: Box\nchildren: [{name: Lid}]\n");
  ContentPack::Write(folder(), pack());
  const std::string whole = ReadAll(pack());
  const std::string coins = ReadAll(folder() / "data/coins.yaml");
  const std::string box = ReadAll(folder() / "templates/box.yaml");

  // Each damage at the start (the head), in the middle (the index) and at the end (the trees).
  for (const size_t at : {size_t{3}, size_t{12}, whole.size() / 2, whole.size() - 2}) {
    // Cuts the pack off at this place, while the second copy keeps its length and has a single bit
    // turned over.
    std::string truncated = whole.substr(0, at);
    std::string flipped = whole;
    flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
    for (const std::string& damaged : {truncated, flipped}) {
      WriteAll(pack(), damaged);
      ContentPack reader(pack());
      // What it still gives is what was packed; the rest it refuses.
      for (const auto& [file, text] : {std::pair{"data/coins.yaml", coins}, std::pair{"templates/box.yaml", box}}) {
        // No tree is a valid answer here, since the game can parse the text instead; a tree that
        // differs is not.
        if (const std::optional<DataNode> tree = reader.Find(file, text)) {
          ExpectSame(*tree, DataNode::Parse(text, file));
        }
      }
    }
  }
  // A pack that does not exist acts as an empty one and raises no error.
  EXPECT_EQ(ContentPack(dataDir() / "missing.pack").size(), 0u);
}

TEST_F(ContentPackTest, UnpackRefusesBytesThatAreNotOneWholeNode) {
  std::string bytes;
  DataNode::Parse("a: [1, 'two', {b: ~}]\n", "x.yaml").Pack(bytes);
  ASSERT_TRUE(DataNode::Unpack(bytes, "x.yaml"));
  // The node has to use up all the bytes; even one left over makes the whole invalid.
  EXPECT_FALSE(DataNode::Unpack(bytes + "x", "x.yaml"));
  // Tries each shorter beginning, the empty one included, so a cut at any place is noticed.
  for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(DataNode::Unpack(bytes.substr(0, size), "x.yaml"));
  // A count far beyond the bytes left, and nesting deeper than content may.
  EXPECT_FALSE(DataNode::Unpack(std::string("\x02\x01\xff\xff\xff\xff\x0f", 7), "x.yaml"));
  EXPECT_FALSE(DataNode::Unpack(std::string(3000, '\x02').replace(1, 1, "\x01"), "x.yaml"));
}

}  // namespace
}  // namespace engine
