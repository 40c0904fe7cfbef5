// Defines one empty function that takes no arguments and does nothing.
void HeaderToolPlaceholder() {}
