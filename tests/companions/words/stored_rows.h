// Rows between the plain lists the tests write and the stores the editor keeps.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "row_store.h"
#include "word_file.h"

namespace vocora::words {

inline std::shared_ptr<const RowStore> StoreOf(std::initializer_list<std::string_view> rows)
{
    auto store = std::make_shared<RowStore>();
    for (const std::string_view row : rows) store->Append(row);
    return store;
}

// Copies each row's text into its own string, so the result stays usable after the store is gone.
inline std::vector<std::string> RowsIn(const RowStore& store)
{
    std::vector<std::string> rows;
    for (int i = 0; i < store.Count(); ++i) rows.emplace_back(store.Text(i));
    return rows;
}

// The entries refer to text the store holds, so the store has to outlive the returned list. The
// overload below asks the same of its vector of strings.
inline RowTexts Views(const RowStore& store)
{
    RowTexts rows;
    for (int i = 0; i < store.Count(); ++i) rows.push_back(store.Text(i));
    return rows;
}

inline RowTexts Views(const std::vector<std::string>& rows)
{
    return RowTexts(rows.begin(), rows.end());
}

}  // namespace vocora::words
