#include "word_pool.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace vocora::words {

WordPool::WordPool()
{
    Reset(nullptr, nullptr);
}

void WordPool::Reset(std::shared_ptr<const RowStore> a, std::shared_ptr<const RowStore> b)
{
    // Moved, not copied: a conditional with the const `empty` would copy.
    static const auto empty = std::make_shared<const RowStore>();
    A_ = std::move(a);
    B_ = std::move(b);
    if (!A_) A_ = empty;
    if (!B_) B_ = empty;
    // A word file is at most 256 MiB, so two of them always fit four-byte ids.
    BStart_ = static_cast<WordId>(A_->Count());
    AddedStart_ = BStart_ + static_cast<WordId>(B_->Count());
    Next_ = AddedStart_;
    Runs_.clear();
    Added_.clear();
}

WordId WordPool::Add(std::string text)
{
    if (Next_ >= NoWord) throw std::length_error("too many words");
    // Words added one after another share a run; only a store in between starts a new one.
    if (Runs_.empty() || Runs_.back().Rows) Runs_.push_back({Next_, nullptr, Added_.size()});
    Added_.push_back(std::move(text));
    return Next_++;
}

WordId WordPool::AddRows(RowStore rows)
{
    const WordId first = Next_;
    // No run for an empty store, so each run covers at least one id.
    if (rows.Empty()) return first;
    const auto count = static_cast<std::size_t>(rows.Count());
    if (count > std::size_t{NoWord - Next_}) throw std::length_error("too many words");
    Runs_.push_back({first, std::make_shared<const RowStore>(std::move(rows)), 0});
    Next_ = first + static_cast<WordId>(count);
    return first;
}

std::string_view WordPool::Text(WordId id) const
{
    if (id < BStart_) return A_->Text(static_cast<int>(id));
    if (id < AddedStart_) return B_->Text(static_cast<int>(id - BStart_));
    if (id >= Next_) return {};
    // With runs starting at 10 and 13, id 12 is in the first, at offset 2.
    const auto run =
        std::prev(std::upper_bound(Runs_.begin(), Runs_.end(), id,
                                   [](WordId wanted, const Run& r) { return wanted < r.First; }));
    if (run->Rows) return run->Rows->Text(static_cast<int>(id - run->First));
    return Added_[run->FirstAdded + (id - run->First)];
}

std::string_view WordPool::Reader::Text(WordId id)
{
    if (id < Pool_->BStart_) return A_.Text(static_cast<int>(id));
    if (id < Pool_->AddedStart_) return B_.Text(static_cast<int>(id - Pool_->BStart_));
    return Pool_->Text(id);
}

}  // namespace vocora::words
