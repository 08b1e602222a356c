// A loadable library that is not a component server: it lacks DllGetClassObject.
extern "C" int OrvikComNoEntry() { return 42; }
