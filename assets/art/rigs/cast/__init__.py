"""The game's cast: the cat rig with its wardrobe, looks and poses, and the farm animals."""
