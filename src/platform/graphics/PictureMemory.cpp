/*
 * Keeps the budget and the held total as process-wide atomics. Each TPictureBytes adds its bytes
 * when made and subtracts them when destroyed or overwritten by a move, so the total is what live
 * shares hold.
 */
#include "PictureMemory.h"

#include <atomic>
#include <utility>

namespace htmlbtns {

namespace {

std::atomic<std::size_t> budget{TPictureMemory::kDefaultBudget};
std::atomic<std::size_t> held{0};

} // namespace

std::size_t TPictureMemory::Budget() { return budget; }
void TPictureMemory::SetBudget(std::size_t bytes) { budget = bytes; }
std::size_t TPictureMemory::Held() { return held; }

std::size_t TPictureMemory::Room()
{
    const std::size_t most = budget, now = held;
    // Held may pass the budget after Charge or a lowered budget, so this gives 0 rather than
    // wrapping.
    return now < most ? most - now : 0;
}

TPictureBytes::~TPictureBytes() { held -= bytes_; }

TPictureBytes::TPictureBytes(TPictureBytes&& other) noexcept
    : bytes_(std::exchange(other.bytes_, 0)), granted_(std::exchange(other.granted_, false))
{
}

TPictureBytes& TPictureBytes::operator=(TPictureBytes&& other) noexcept
{
    if (this != &other) {
        held -= bytes_;
        bytes_ = std::exchange(other.bytes_, 0);
        granted_ = std::exchange(other.granted_, false);
    }
    return *this;
}

TPictureBytes TPictureBytes::Reserve(std::size_t bytes)
{
    // Pictures may load on several threads: the check and the count are one step.
    std::size_t now = held;
    do {
        // Written so nothing overflows: budget 128 MB, held 100 MB, 40 MB is refused. A failed
        // exchange reloads now and checks again.
        if (bytes > budget || now > budget - bytes)
            return {};
    } while (!held.compare_exchange_weak(now, now + bytes));
    return {bytes, true};
}

TPictureBytes TPictureBytes::Charge(std::size_t bytes)
{
    held += bytes;
    return {bytes, true};
}

} // namespace htmlbtns
