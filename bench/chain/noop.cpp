// A program that does nothing: the floor of starting a process and waiting for it.
int main() { return 0; }
