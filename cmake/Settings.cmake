# What whoever builds the game may choose. The code reads these through BuildSettings.h.
option(SOLVARRA_DEVELOPMENT "Compile the developer test panel in" OFF)
option(SOLVARRA_SANITIZE "Build under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(SOLVARRA_SAVE_PASSWORD "s0lvarra7whisk3" CACHE STRING
    "Password of the save cipher: 15 lower-case letters and digits. Saves made under another cannot be read.")
