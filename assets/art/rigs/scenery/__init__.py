"""What the places are drawn with. Everything here uses the stage's own coordinates: canvas units, y up."""
