/*
 * Packs a JSON object behind a 16-byte header and unpacks it again. Seal encodes the payload
 * first, because the header holds its length and checksum. Open goes through size, magic, version,
 * length and checksum before it parses, so a damaged payload is normally caught before the CBOR
 * reader sees it.
 */
#include "platform/storage/envelope.h"

#include "platform/core/document_reader.h"
#include "platform/storage/checksum.h"

namespace wl {

namespace {
// Lowest byte first, whatever the machine's own order: 258 (0x102) is stored as 02 01 00 00.
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  // The step through unsigned char matters: where char is signed, the byte 0xFF would widen to
  // 0xFFFFFFFF and spoil the bits above it.
  for (int i = 0; i < 4; ++i)
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return v;
}
// A damaged file can hold any bytes here, so those outside printable ASCII become '?' in the
// message.
std::string MagicText(std::string_view m) {
  std::string out;
  for (char c : m) out += (c >= 0x20 && c < 0x7F) ? c : '?';
  return out;
}
}  // namespace

std::string Envelope::Seal(const Magic& magic, std::uint32_t version,
                           const nlohmann::json& document) {
  std::vector<std::uint8_t> payload = nlohmann::json::to_cbor(document);
  std::string_view body(reinterpret_cast<const char*>(payload.data()), payload.size());
  std::string out(magic.data(), magic.size());
  PutU32(out, version);
  PutU32(out, static_cast<std::uint32_t>(body.size()));
  PutU32(out, Crc32(body));
  out.append(body);
  return out;
}

std::string Envelope::Open(std::string_view bytes, const Magic& magic, std::uint32_t version,
                           nlohmann::json& document) {
  if (bytes.size() < kHeaderSize)
    return "too short for its header: " + std::to_string(bytes.size()) + " bytes";
  std::string_view expected(magic.data(), magic.size());
  if (bytes.substr(0, 4) != expected)
    return "wrong magic \"" + MagicText(bytes.substr(0, 4)) + "\", expected \"" +
           MagicText(expected) + "\"";
  std::uint32_t fileVersion = GetU32(bytes, 4);
  if (fileVersion != version)
    return "unsupported format version " + std::to_string(fileVersion) + " (this build reads " +
           std::to_string(version) + ")";
  std::uint32_t length = GetU32(bytes, 8);
  // The size check above keeps substr in range; a file of exactly 16 bytes gives an empty body.
  std::string_view body = bytes.substr(kHeaderSize);
  if (body.size() < length)
    return "truncated: " + std::to_string(body.size()) + " of " + std::to_string(length) +
           " payload bytes";
  if (body.size() > length)
    return std::to_string(body.size() - length) + " unexpected bytes after the payload";
  if (Crc32(body) != GetU32(bytes, 12)) return "checksum mismatch";
  std::string why;
  std::optional<nlohmann::json> parsed = ParseCbor(body, why);
  if (!parsed) return "payload is not valid CBOR: " + why;
  if (!parsed->is_object())
    return std::string("payload is a ") + parsed->type_name() + ", not an object";
  document = std::move(*parsed);
  return "";
}

}  // namespace wl
