// The translation unit that compiles a shared precompiled header (see KelvoPrecompiled.cmake).
