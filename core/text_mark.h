// Marks a text of the Qt-free code that the windows show in the user's
// language: the translation tools collect it, in the context "vocora", and
// the windows look it up there when they show it (TranslatedText). The tools
// take the enclosing namespace as the context, so a mark stands in the
// namespace vocora itself, never in a nested one.
#pragma once

#define VOCORA_TEXT(text) text
