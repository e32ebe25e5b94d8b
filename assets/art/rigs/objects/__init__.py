"""Still objects: food, icons and the pen they are drawn with."""
