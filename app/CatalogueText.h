#pragma once

// A text for the player that the catalogues translate, kept without Qt: the command line's
// module translates it, and the commands answered without Qt print it as written, in English,
// the language that needs no catalogue.
struct CatalogueText {
    const char *context;
    const char *source;
};

// Marks a text for the catalogues; lupdate reads it as QT_TRANSLATE_NOOP.
#define CATALOGUE_TEXT(context, source)                                                            \
    CatalogueText { context, source }
