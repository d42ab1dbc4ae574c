// Every word the editor holds, each once: the rows of the two files as they
// were read, kept in the store they were read into and shared with the open
// files, and each word typed or imported since. A word never changes or moves
// once it is in, so a cell, an undo command or a save refers to it by a four-
// byte id and the pairs cost eight bytes each however long their words are.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "row_store.h"

namespace vocora::words {

using WordId = std::uint32_t;
// The id of a missing cell.
inline constexpr WordId NoWord = 0xFFFFFFFF;

class WordPool {
public:
    WordPool();

    // Starts over with the rows of two files: row i of `a` gets id i, row i
    // of `b` id a.Count() + i. Every other id is forgotten.
    void Reset(std::shared_ptr<const RowStore> a, std::shared_ptr<const RowStore> b);

    // Ids of the rows of the files given to Reset.
    WordId OfA(int row) const { return static_cast<WordId>(row); }
    WordId OfB(int row) const { return BStart_ + static_cast<WordId>(row); }

    WordId Add(std::string text);
    // Takes a store of words whole, as an import gives them: its row i gets
    // the id returned + i. Nothing is copied.
    WordId AddRows(RowStore rows);
    // Empty for NoWord and for an id the pool never gave.
    std::string_view Text(WordId id) const;

    // Text(id) for a pass over the words in their files' order, as a save
    // or a comparison makes: each file's rows are read through a reader of
    // their own, so the next row of a file costs no search.
    class Reader {
    public:
        explicit Reader(const WordPool& pool) : Pool_(&pool), A_(*pool.A_), B_(*pool.B_) {}
        std::string_view Text(WordId id);

    private:
        const WordPool* Pool_;
        RowStore::Reader A_, B_;
    };

private:
    // The ids from `First` on, up to the next run's: a store's rows, or
    // (no store) words of Added_ from `FirstAdded` on.
    struct Run {
        WordId First = 0;
        std::shared_ptr<const RowStore> Rows;
        std::size_t FirstAdded = 0;
    };

    std::shared_ptr<const RowStore> A_, B_;
    WordId BStart_ = 0, AddedStart_ = 0, Next_ = 0;
    std::vector<Run> Runs_;
    // A deque, so that adding never moves a word already handed out.
    std::deque<std::string> Added_;
};

}  // namespace vocora::words
