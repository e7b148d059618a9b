#pragma once

#include <htmlbtns/platform_export.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace htmlbtns {

// A sequence of bytes with a read/write position.
class HTMLBTNS_PLATFORM_EXPORT TStream {
public:
    virtual ~TStream() = default;
    // Reads up to count bytes at the position and moves past them; returns how many.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Writes count bytes at the position, growing the stream when needed.
    virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
    virtual std::size_t Size() const = 0;
    virtual std::size_t Position() const = 0;
    virtual void SetPosition(std::size_t position) = 0;

    // The whole content from the first byte, whatever the position; leaves the
    // position at the end.
    virtual std::vector<std::uint8_t> ReadAllFromStart();
    void WriteBytes(std::span<const std::uint8_t> bytes) { Write(bytes.data(), bytes.size()); }
};

// A stream over bytes held in memory.
class HTMLBTNS_PLATFORM_EXPORT TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) { }

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::size_t Size() const override { return bytes_.size(); }
    std::size_t Position() const override { return position_; }
    void SetPosition(std::size_t position) override { position_ = position; }
    // A copy of the bytes, without the zeroed buffer that Read fills.
    std::vector<std::uint8_t> ReadAllFromStart() override;

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace htmlbtns
