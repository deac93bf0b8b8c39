/*
 * Checks the SHA-256 code against known digests, each message taken once whole and again in
 * pieces. Both tests run over the same table, whose longer binary messages are written in hex and
 * turned into bytes while the table is built. The whole-message test uses the one-call function;
 * the other feeds an incremental hash object piece by piece, then finishes it and turns the result
 * into hex. Each case stands alone, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "position/sha256.h"

namespace {

// Two digits make one byte: "11af" gives 0x11 and 0xaf. An odd last digit is dropped silently, and
// a pair that does not start with a hex digit makes std::stoi throw.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  // Adding 1 to i, rather than taking 1 from the unsigned size, keeps an empty string from
  // wrapping round to a huge bound.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

struct Vector {
  const char* name;
  // A std::string carries its own length, so a zero byte inside a message counts as data and does
  // not end it.
  std::string message;
  const char* digest;
};

// FIPS 180-4's examples (one block, two blocks, 896 bits) and NIST's byte-oriented
// vectors (SHA256ShortMsg.rsp, SHA256LongMsg.rsp): lengths on both sides of the 55 and
// 64 bytes where the padding takes a second block.
const Vector kVectors[] = {
    {"fips abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"fips 448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"fips 896 bits",
     "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnop"
     "qrsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    {"short 0", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"short 8", FromHex("d3"), "28969cdfa74a12c82f3bad960b0b000aca2ac329deea5c2328ebc6f2ba9802c1"},
    {"short 16", FromHex("11af"),
     "5ca7133fa735326081558ac312c620eeca9970d1e70a4b95533d956f072d1f98"},
    {"short 24", FromHex("b4190e"),
     "dff2e73091f6c05e528896c4c831b9448653dc2ff043528f6769437bc7b975c2"},
    {"short 32", FromHex("74ba2521"),
     "b16aa56be3880d18cd41e68384cf1ec8c17680c45a02b1575dc1518923ae8b0e"},
    {"short 64", FromHex("5738c929c4f4ccb6"),
     "963bb88f27f512777aab6c8b1a02c70ec0ad651d428f870036e1917120fb48bf"},
    {"short 128", FromHex("0a27847cdc98bd6f62220b046edd762b"),
     "80c25ec1600587e7f28b18b1b18e3cdc89928e39cab3bc25e4d4a4c139bcedc4"},
    {"short 256", FromHex("09fc1accc230a205e4a208e64a8f204291f581a12756392da4b8c0cf5ef02b95"),
     "4f44c1c7fbebb6f9601829f3897bfd650c56fa07844be76489076356ac1886a4"},
    {"short 504",
     FromHex("e2f76e97606a872e317439f1a03fcd92e632e5bd4e7cbc4e97f1afc19a16fde92d77cbe546416b5164"
             "0cddb92af996534dfd81edb17c4424cf1ac4d75aceeb"),
     "18041bd4665083001fba8c5411d2d748e8abbfdcdfd9218cb02b68a78e7d4c23"},
    {"short 512",
     FromHex("5a86b737eaea8ee976a0a24da63e7ed7eefad18a101c1211e2b3650c5187c2a8a650547208251f6d42"
             "37e661c7bf4c77f335390394c37fa1a9f9be836ac28509"),
     "42e61e174fbb3897d6dd6cef3dd2802fe67b331953b06114a65c772859dfc1aa"},
    {"long 1304",
     FromHex("451101250ec6f26652249d59dc974b7361d571a8101cdfd36aba3b5854d3ae086b5fdd4597721b66e3"
             "c0dc5d8c606d9657d0e323283a5217d1f53f2f284f57b85c8a61ac8924711f895c5ed90ef17745ed2d"
             "728abd22a5f7a13479a462d71b56c19a74a40b655c58edfe0a188ad2cf46cbf30524f65d423c837dd1"
             "ff2bf462ac4198007345bb44dbb7b1c861298cdf61982a833afc728fae1eda2f87aa2c9480858bec"),
     "3c593aa539fdcdae516cdf2f15000f6634185c88f505b39775fb9ab137a10aa2"},
    {"million a", std::string(1'000'000, 'a'),
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

class Sha256Vectors : public testing::TestWithParam<Vector> {};

TEST_P(Sha256Vectors, DigestOfTheWholeMessage) {
  EXPECT_EQ(Generate::Sha256Hex(GetParam().message), GetParam().digest);
}

// A statement is read in blocks of the file's size, so the message comes in pieces
// that cut the hash's blocks anywhere: one byte at a time and in pieces of 63 and 65.
TEST_P(Sha256Vectors, TheSameDigestWhateverPiecesTheMessageComesIn) {
  const std::string& message = GetParam().message;
  // Either size moves the cut by one byte against the 64-byte block at each call: pieces of 63 end
  // at offsets 63, 62, 61 within a block, pieces of 65 at 1, 2, 3.
  for (const std::size_t piece : {std::size_t{1}, std::size_t{63}, std::size_t{65}}) {
    if (piece == 1 && message.size() > 10000) continue;  // the million in ones is slow
    Generate::Sha256 hash;
    // substr shortens the last piece: 163 bytes in pieces of 63 go in as 63, 63 and 37. For the
    // empty message the loop adds nothing, so Finish is called on an untouched hash.
    for (std::size_t at = 0; at < message.size(); at += piece)
      hash.Add(std::string_view(message).substr(at, piece));
    EXPECT_EQ(Generate::HexOf(hash.Finish()), GetParam().digest) << "pieces of " << piece;
  }
}

INSTANTIATE_TEST_SUITE_P(Published, Sha256Vectors, testing::ValuesIn(kVectors),
                         [](const auto& vector) {
                           // GoogleTest takes only letters, digits and underscores here, and no
                           // name twice, so "short 8" becomes "short_8".
                           std::string name = vector.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

}  // namespace
