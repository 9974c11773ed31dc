// Returns zero on every call and has no other effect.
int tinzelPlaceholder() { return 0; }
