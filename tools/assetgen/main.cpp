// Placeholder until the generator is written.
int main() { return 0; }
