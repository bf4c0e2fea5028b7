"""The endurance trials. Each has a `run(options, pool)` that prints its figures or raises `Failure`."""
