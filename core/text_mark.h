// Marks a text of the Qt-free core that the windows show in the user's
// language: the translation tools collect it, in the context "vocora", and
// the windows look it up there when they show it.
#pragma once

#define VOCORA_TEXT(text) text
