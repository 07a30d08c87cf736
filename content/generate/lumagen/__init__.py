"""Builds the run's templates (blocks, characters, scenes, effects) and the pool configuration as JSON."""
