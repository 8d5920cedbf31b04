/*
 * Scalars are split and joined by shifts, so their order in the file does not depend on the
 * machine, while blocks are copied just as they lie in memory. Every read of ByteReader ends in
 * its bytes(), the one place that checks the bounds and moves the position. Nothing in the stream
 * marks a field, so a reader must ask for the same fields in the same order as they were written.
 */
#pragma once
// Little-endian reading and writing of the binary files' fields. A reader
// never reads past its bytes: every read reports whether the bytes were there.

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace zvarne::files {

class ByteWriter {
public:
    void reserve(std::size_t size) { buffer_.reserve(size); }
    void bytes(const void* data, std::size_t size) {
        // An empty vector's data() may be null, which memcpy must not be given even for no bytes.
        if (size == 0) return;
        const std::size_t at = buffer_.size();
        // The resize may move the buffer, so data must not point into it.
        buffer_.resize(at + size);
        std::memcpy(buffer_.data() + at, data, size);
    }
    void u8(std::uint8_t value) { buffer_.push_back(value); }
    void u16(std::uint16_t value) {
        // Low byte first: 0x1234 is stored as 34 12.
        const std::uint8_t b[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
        bytes(b, sizeof b);
    }
    void u32(std::uint32_t value) {
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                   static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
        bytes(b, sizeof b);
    }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void i64(std::int64_t value) {
        const auto raw = static_cast<std::uint64_t>(value);
        // The low half goes first, which makes the two halves one little-endian value of 8 bytes.
        u32(static_cast<std::uint32_t>(raw));
        u32(static_cast<std::uint32_t>(raw >> 32));
    }
    // A fixed block, byte for byte (its layout is little-endian by construction).
    template <typename Block>
    void block(const Block& value) {
        static_assert(std::is_trivially_copyable_v<Block>);
        bytes(&value, sizeof value);
    }

    [[nodiscard]] const std::vector<std::uint8_t>& data() const { return buffer_; }
    // The bytes written, handed over without a copy.
    [[nodiscard]] std::vector<std::uint8_t> take() { return std::move(buffer_); }

private:
    std::vector<std::uint8_t> buffer_;
};

class ByteReader {
public:
    // Only a view is kept: the bytes must outlive the reader.
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    [[nodiscard]] std::size_t remaining() const { return data_.size() - position_; }
    [[nodiscard]] std::size_t position() const { return position_; }

    bool bytes(void* out, std::size_t size) {
        // Compared with what remains, since position_ + size could wrap for a huge size. A refused
        // read changes neither the output nor the position.
        if (size > remaining()) return false;
        if (size > 0) std::memcpy(out, data_.data() + position_, size);
        position_ += size;
        return true;
    }
    bool u8(std::uint8_t& value) { return bytes(&value, 1); }
    bool u16(std::uint16_t& value) {
        std::uint8_t b[2];
        if (!bytes(b, 2)) return false;
        value = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
        return true;
    }
    bool u32(std::uint32_t& value) {
        std::uint8_t b[4];
        if (!bytes(b, 4)) return false;
        // Widened before the shift: a byte of 0x80 or more moved up 24 bits would not fit a signed
        // int.
        value = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
        return true;
    }
    bool i32(std::int32_t& value) {
        std::uint32_t raw = 0;
        if (!u32(raw)) return false;
        value = static_cast<std::int32_t>(raw);
        return true;
    }
    bool i64(std::int64_t& value) {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        // When only the high half is lacking, the low 4 bytes are already consumed, though value
        // is untouched.
        if (!u32(low) || !u32(high)) return false;
        value = static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
        return true;
    }
    template <typename Block>
    bool block(Block& value) {
        static_assert(std::is_trivially_copyable_v<Block>);
        return bytes(&value, sizeof value);
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
};

}  // namespace zvarne::files
