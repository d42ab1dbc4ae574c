#include "word_pool.h"

#include <stdexcept>

namespace vocora::words {

WordPool::WordPool()
{
    Reset(nullptr, nullptr);
}

void WordPool::Reset(std::shared_ptr<const RowStore> a, std::shared_ptr<const RowStore> b)
{
    static const auto empty = std::make_shared<const RowStore>();
    A_ = a ? std::move(a) : empty;
    B_ = b ? std::move(b) : empty;
    // A word file is at most 256 MiB, so two of them always fit four-byte ids.
    BStart_ = static_cast<WordId>(A_->Count());
    AddedStart_ = BStart_ + static_cast<WordId>(B_->Count());
    Added_.clear();
}

WordId WordPool::Add(std::string text)
{
    if (Added_.size() >= NoWord - AddedStart_) throw std::length_error("too many words");
    Added_.push_back(std::move(text));
    return AddedStart_ + static_cast<WordId>(Added_.size() - 1);
}

std::string_view WordPool::Text(WordId id) const
{
    if (id < BStart_) return A_->Text(static_cast<int>(id));
    if (id < AddedStart_) return B_->Text(static_cast<int>(id - BStart_));
    const std::size_t added = id - AddedStart_;
    return added < Added_.size() ? std::string_view(Added_[added]) : std::string_view();
}

}  // namespace vocora::words
