// Scaffolding: to be written by its owner.

int main() { return 0; }
